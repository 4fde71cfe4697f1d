#include "numeric/numeric_text.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace numeric {

namespace {

// Every conversion below works on plain ASCII so that std::from_chars and std::to_chars can do
// the binary/decimal work; they are exact, correctly rounded and ignore the locale.

// Stands in for any character outside ASCII. It fits nowhere in a number, so such a character
// ends a lenient reading and spoils a strict one, which is all a non-ASCII digit-like character
// deserves. A plain narrowing cast would not do: U+FF10 would come out as '0'.
constexpr char kForeign = '?';

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What the lenient reading removes wherever it stands.
bool IsLenientBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// A text narrowed to ASCII. The texts users type are short and stay on the stack; only a longer
// one costs an allocation.
class AsciiCopy {
public:
    enum class Blanks { Keep, DropLenient };

    AsciiCopy(std::u16string_view text, Blanks blanks) {
        char* out = local_.data();
        if (text.size() > local_.size()) {
            heap_.resize(text.size());
            out = heap_.data();
        }
        std::size_t size = 0;
        for (const char16_t c : text) {
            const char ascii = c < 0x80 ? static_cast<char>(c) : kForeign;
            // Every character is written and kept by moving past it: blanks drop out in this
            // same pass, with nothing after them to shift.
            out[size] = ascii;
            size += blanks == Blanks::Keep || !IsLenientBlank(ascii) ? 1 : 0;
        }
        view_ = std::string_view(out, size);
    }

    // view_ may point into local_, which a copy would not carry along.
    AsciiCopy(const AsciiCopy&) = delete;
    AsciiCopy& operator=(const AsciiCopy&) = delete;

    std::string_view view() const { return view_; }

private:
    std::array<char, 64> local_;
    std::string heap_;
    std::string_view view_;
};

std::u16string ToUtf16(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

// Collects a written number on the stack, so that the UTF-16 result is the one allocation.
// Capacity is worked out from the longest text a caller can write.
template <std::size_t Capacity> class AsciiWriter {
public:
    void put(char c) {
        assert(size_ < Capacity);
        buffer_[size_++] = c;
    }

    void put(std::string_view text) {
        for (const char c : text)
            put(c);
    }

    void putZeros(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            put('0');
    }

    std::u16string toUtf16() const { return ToUtf16(std::string_view(buffer_.data(), size_)); }

private:
    std::array<char, Capacity> buffer_;
    std::size_t size_ = 0;
};

struct Scan {
    std::size_t length = 0; // characters that belong to the number
    bool hasDigit = false;  // without one there is no number, only a sign or a '.'
};

// The longest start of text of the form [+-]? digits ('.' digits)? ([eE][+-]?digit+)?, where the
// digits on either side of the '.' may be missing. An 'e' is only taken together with a digit
// after it, so "1e" and "1e+" stop before the 'e'.
Scan ScanNumber(std::string_view text) {
    Scan scan;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        scan.hasDigit = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            scan.hasDigit = true;
        }
    }
    if (scan.hasDigit && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    scan.length = i;
    return scan;
}

// from_chars reports overflow and underflow alike, so the decimal text decides: a number out of
// range is too large exactly when its magnitude is at least 1. The exponent saturates so that an
// absurdly long one cannot wrap around.
bool MagnitudeAtLeastOne(std::string_view number) {
    std::size_t i = 0;
    if (i < number.size() && (number[i] == '+' || number[i] == '-'))
        ++i;
    while (i < number.size() && number[i] == '0')
        ++i;
    long long wholeDigits = 0;
    while (i < number.size() && IsDigit(number[i])) {
        ++wholeDigits;
        ++i;
    }
    long long leadingFractionZeros = 0;
    bool nonZero = wholeDigits > 0;
    if (i < number.size() && number[i] == '.') {
        ++i;
        while (i < number.size() && IsDigit(number[i])) {
            if (number[i] != '0')
                nonZero = true;
            else if (!nonZero)
                ++leadingFractionZeros;
            ++i;
        }
    }
    if (!nonZero)
        return false;

    constexpr long long kExponentCap = 1'000'000'000'000LL;
    long long exponent = 0;
    bool negativeExponent = false;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        if (i < number.size() && (number[i] == '+' || number[i] == '-'))
            negativeExponent = number[i++] == '-';
        while (i < number.size() && IsDigit(number[i])) {
            exponent = std::min(exponent * 10 + (number[i] - '0'), kExponentCap);
            ++i;
        }
    }
    if (negativeExponent)
        exponent = -exponent;

    // The power of ten of the leading significant digit.
    const long long order = wholeDigits > 0 ? wholeDigits - 1 : -(leadingFractionZeros + 1);
    return order + exponent >= 0;
}

// text is a whole scanned number, or starts with one that from_chars ends where ScanNumber would
// (FromCharsFindsTheEnd). Nothing else reaches from_chars, so it never gets to accept "inf",
// "nan" or hexadecimal on our behalf. A number without a digit, such as "-.", gives 0.
template <typename Real> Real ConvertNumber(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1); // from_chars takes '-' but not '+'
    Real value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (MagnitudeAtLeastOne(std::string_view(text.data(), end)))
            throw NumericError(NumericErrorKind::Overflow);
        return Real{0};
    }
    if (error != std::errc{})
        return Real{0};
    return value;
}

// Whether from_chars, given the text, stops where ScanNumber would, so that the scan can be left
// out. The two take the same digits, '.' and exponent; they differ only in from_chars refusing
// '+' and accepting "inf" and "nan", which a digit or '.' first (after a '-' or not) rules out.
bool FromCharsFindsTheEnd(std::string_view text) {
    const std::size_t first = !text.empty() && text.front() == '-' ? 1 : 0;
    return first < text.size() && (IsDigit(text[first]) || text[first] == '.');
}

// The text, blanks around it aside, as one number; TypeMismatch if it is anything else.
template <typename Real> Real ReadStrictly(std::u16string_view text) {
    const AsciiCopy ascii(text, AsciiCopy::Blanks::Keep);
    std::string_view number = ascii.view();
    const auto first = number.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        throw NumericError(NumericErrorKind::TypeMismatch);
    number = number.substr(first, number.find_last_not_of(" \t") - first + 1);
    const Scan scan = ScanNumber(number);
    if (!scan.hasDigit || scan.length != number.size())
        throw NumericError(NumericErrorKind::TypeMismatch);
    return ConvertNumber<Real>(number);
}

// Done by hand rather than with std::nearbyint so that the result cannot depend on a rounding
// mode someone else left set. Working on the magnitude keeps value - floor(value) exact.
double RoundHalfEven(double value) {
    const double magnitude = std::fabs(value);
    double whole = std::floor(magnitude);
    const double rest = magnitude - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return std::copysign(whole, value);
}

template <typename Int> Int ToInteger(double value) {
    if (std::isnan(value))
        throw NumericError(NumericErrorKind::Overflow);
    // Most values, such as the sums of whole amounts of time, are whole already and in range:
    // they need no rounding, which is the costly part.
    constexpr double kLowest = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double kHighest = static_cast<double>(std::numeric_limits<Int>::max());
    if (value >= kLowest && value <= kHighest) {
        const Int whole = static_cast<Int>(value);
        if (static_cast<double>(whole) == value)
            return whole;
    }
    const double rounded = RoundHalfEven(value);
    // Both limits are exact in a double, and infinities fall outside them.
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        throw NumericError(NumericErrorKind::Overflow);
    return static_cast<Int>(rounded);
}

// A positive finite value, or zero, as its first Count significant digits, correctly rounded, and
// the power of ten of the first.
template <std::size_t Count> struct Decimal {
    std::array<char, Count> digits;
    int exponent = 0;
};

template <std::size_t Count, typename Real> Decimal<Count> ToDecimal(Real magnitude) {
    static_assert(Count > 1, "without digits after the first, to_chars writes no '.'");
    constexpr int kPrecision = static_cast<int>(Count) - 1;
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::scientific, kPrecision);

    // The layout of printf's %e: one digit, '.', the other digits, 'e', the exponent's sign
    // (always written) and at least two digits of it.
    Decimal<Count> decimal;
    decimal.digits[0] = buffer[0];
    std::copy_n(buffer + 2, Count - 1, decimal.digits.begin() + 1);
    const char* const sign = buffer + 2 + kPrecision + 1;
    std::from_chars(sign + 1, written.ptr, decimal.exponent);
    if (*sign == '-')
        decimal.exponent = -decimal.exponent;
    return decimal;
}

// The digits up to the last one that is not 0: what a fraction shows of them.
std::string_view WithoutTrailingZeros(std::string_view digits) {
    const auto last = digits.find_last_not_of('0');
    return digits.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

// Adds one in the last place of digits; false when the carry runs out past the first digit,
// leaving them all 0.
bool AddOneInTheLastPlace(std::span<char> digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    return false;
}

// The longest text SingleText writes: "-0.0000" and seven digits; its exponent form is shorter.
constexpr std::size_t kLongestSingleText = 14;

// The longest text FormatNumber writes: a sign, every whole digit of the largest double with a
// comma before each further group of three, '.' and two places.
constexpr std::size_t kMostWholeDigits = std::numeric_limits<double>::max_exponent10 + 1;
constexpr std::size_t kLongestFormatted = 1 + kMostWholeDigits + (kMostWholeDigits - 1) / 3 + 3;

// A value beyond the range is refused on the way out as it is on the way in, so that the user
// meets the same overflow either way and never sees "inf" or "nan" in place of a number.
void RequireFinite(double value) {
    if (!std::isfinite(value))
        throw NumericError(NumericErrorKind::Overflow);
}

} // namespace

double ReadNumber(std::u16string_view text) {
    const AsciiCopy ascii(text, AsciiCopy::Blanks::DropLenient);
    std::string_view number = ascii.view();
    if (!FromCharsFindsTheEnd(number)) {
        const Scan scan = ScanNumber(number);
        if (!scan.hasDigit)
            return 0.0;
        number = number.substr(0, scan.length);
    }
    return ConvertNumber<double>(number);
}

float TextToSingle(std::u16string_view text) {
    // Straight to float: going through double first could round twice.
    return ReadStrictly<float>(text);
}

std::int16_t ToInteger16(double value) {
    return ToInteger<std::int16_t>(value);
}

std::int16_t ToInteger16(std::u16string_view text) {
    return ToInteger<std::int16_t>(ReadStrictly<double>(text));
}

std::int32_t ToInteger32(double value) {
    return ToInteger<std::int32_t>(value);
}

std::int32_t ToInteger32(std::u16string_view text) {
    return ToInteger<std::int32_t>(ReadStrictly<double>(text));
}

std::u16string IntegerText(std::int32_t value) {
    char buffer[16];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ToUtf16(std::string_view(buffer, written.ptr));
}

std::u16string SingleText(float value) {
    RequireFinite(value);
    if (value == 0.0f)
        return u"0"; // -0 too: a lone "-0" would only puzzle the user

    // Rounding the float itself, not a widened double, to seven digits.
    const auto decimal = ToDecimal<7>(std::fabs(value));
    const std::string_view digits(decimal.digits.data(), decimal.digits.size());
    // Never empty: the first digit of a value other than zero is not 0.
    const std::string_view shown = WithoutTrailingZeros(digits);
    const int exponent = decimal.exponent;

    AsciiWriter<kLongestSingleText> text;
    if (value < 0)
        text.put('-');
    // Plain while the rounded value has at most seven whole digits and is at least 1E-05; below
    // that the leading zeros would crowd out the significant digits.
    if (exponent >= -5 && exponent <= 6) {
        if (exponent >= 0) {
            const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
            text.put(digits.substr(0, wholeDigits));
            if (shown.size() > wholeDigits) {
                text.put('.');
                text.put(shown.substr(wholeDigits));
            }
        } else {
            text.put("0.");
            text.putZeros(static_cast<std::size_t>(-exponent - 1));
            text.put(shown);
        }
    } else {
        text.put(shown.front());
        if (shown.size() > 1) {
            text.put('.');
            text.put(shown.substr(1));
        }
        text.put('E');
        text.put(exponent < 0 ? '-' : '+');
        const int power = std::abs(exponent);
        if (power < 10)
            text.put('0');
        char buffer[8];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, power);
        text.put(std::string_view(buffer, written.ptr));
    }
    return text.toUtf16();
}

std::u16string FormatNumber(double value, Pattern pattern, char16_t groupSeparator) {
    RequireFinite(value);

    const int places = pattern == Pattern::Whole ? 0 : 2;
    // Fifteen significant digits are all a double reliably carries; rounding them rather than the
    // exact binary value keeps 1.005 from turning into 1.00.
    auto decimal = ToDecimal<15>(std::fabs(value));
    std::span<char> digits(decimal.digits);
    int wholeCount = decimal.exponent + 1;

    // The digits down to the pattern's last place. That place may lie before the first digit
    // (0.0004 to two places) or past the last one (every place of 1E+20 is known).
    const int lastPlace = wholeCount + places;
    std::size_t kept =
        static_cast<std::size_t>(std::clamp(lastPlace, 0, static_cast<int>(digits.size())));
    // Half away from zero: on the magnitude, a first dropped digit of 5 or more rounds up.
    const bool roundUp = lastPlace >= 0 && kept < digits.size() && digits[kept] >= '5';
    if (roundUp && !AddOneInTheLastPlace(digits.first(kept))) {
        // 9...9 went up to 10...0: a 1 one place further up, and nothing but 0 after it.
        digits[0] = '1';
        kept = 1;
        ++wholeCount;
    }
    const std::string_view shown = WithoutTrailingZeros(std::string_view(digits.data(), kept));

    // What rounds to zero has no digit at all and no sign: "-" or "-." never appear.
    if (shown.empty())
        return places > 0 ? u"." : u"";

    AsciiWriter<kLongestFormatted> text;
    if (value < 0)
        text.put('-');
    const auto wholeDigits = static_cast<std::size_t>(std::max(wholeCount, 0));
    for (std::size_t i = 0; i < wholeDigits; ++i) {
        if (pattern == Pattern::GroupedTwoPlaces && i > 0 && (wholeDigits - i) % 3 == 0)
            text.put(',');
        // Every whole digit past the fifteenth is 0.
        text.put(i < shown.size() ? shown[i] : '0');
    }
    if (places > 0) {
        text.put('.');
        text.putZeros(static_cast<std::size_t>(std::max(-wholeCount, 0)));
        if (shown.size() > wholeDigits)
            text.put(shown.substr(wholeDigits));
    }
    // The number is put together in ASCII; a separator beyond it takes the place of the ','
    // afterwards, the only ',' a number holds.
    std::u16string written = text.toUtf16();
    if (groupSeparator != u',')
        std::replace(written.begin(), written.end(), u',', groupSeparator);
    return written;
}

std::u16string RepairedNumber(std::u16string number) {
    if (number.ends_with(u'.'))
        number.pop_back();
    if (number.empty())
        number = IntegerText(0);
    return number;
}

} // namespace numeric
