#include "numeric/numeric_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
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

std::string ToAscii(std::u16string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (const char16_t c : text)
        ascii.push_back(c < 0x80 ? static_cast<char>(c) : kForeign);
    return ascii;
}

std::u16string ToUtf16(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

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

// number is a whole scanned number with at least one digit; nothing else reaches from_chars, so
// it never gets to accept "inf", "nan" or hexadecimal on our behalf.
template <typename Real> Real ConvertNumber(std::string_view number) {
    std::string_view digits = number;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1); // from_chars takes '-' but not '+'
    Real value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (MagnitudeAtLeastOne(number))
            throw NumericError(NumericErrorKind::Overflow);
        return Real{0};
    }
    if (error != std::errc{})
        return Real{0};
    return value;
}

// The text, blanks around it aside, as one number; TypeMismatch if it is anything else.
std::string StrictNumber(std::u16string_view text) {
    const std::string ascii = ToAscii(text);
    const auto first = ascii.find_first_not_of(" \t");
    if (first == std::string::npos)
        throw NumericError(NumericErrorKind::TypeMismatch);
    const auto last = ascii.find_last_not_of(" \t");
    std::string number = ascii.substr(first, last - first + 1);
    const Scan scan = ScanNumber(number);
    if (!scan.hasDigit || scan.length != number.size())
        throw NumericError(NumericErrorKind::TypeMismatch);
    return number;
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
    const double rounded = RoundHalfEven(value);
    // Both limits are exact in a double, and infinities fall outside them.
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        throw NumericError(NumericErrorKind::Overflow);
    return static_cast<Int>(rounded);
}

// A positive finite value as significant digits d0 d1 ... (precision + 1 of them, correctly
// rounded) and the power of ten of d0.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

template <typename Real> Decimal ToDecimal(Real magnitude, int precision) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::scientific, precision);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const auto e = text.find('e');

    Decimal decimal;
    for (const char c : text.substr(0, e))
        if (IsDigit(c))
            decimal.digits.push_back(c);
    std::string_view exponent = text.substr(e + 1);
    const bool negative = exponent.front() == '-';
    exponent.remove_prefix(1); // to_chars always writes the exponent's sign
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.exponent);
    if (negative)
        decimal.exponent = -decimal.exponent;
    return decimal;
}

void DropTrailingZeros(std::string& digits) {
    const auto last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 0 : last + 1);
}

void DropLeadingZeros(std::string& digits) {
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
}

// Values that never come out of the windows' arithmetic; they only must not break anything.
std::u16string NonFiniteText(double value) {
    if (std::isnan(value))
        return u"nan";
    return value < 0 ? u"-inf" : u"inf";
}

} // namespace

double ReadNumber(std::u16string_view text) {
    std::string ascii = ToAscii(text);
    std::erase_if(ascii, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
    const Scan scan = ScanNumber(ascii);
    if (!scan.hasDigit)
        return 0.0;
    return ConvertNumber<double>(std::string_view(ascii).substr(0, scan.length));
}

float TextToSingle(std::u16string_view text) {
    // Straight to float: going through double first could round twice.
    return ConvertNumber<float>(StrictNumber(text));
}

std::int16_t ToInteger16(double value) {
    return ToInteger<std::int16_t>(value);
}

std::int16_t ToInteger16(std::u16string_view text) {
    return ToInteger<std::int16_t>(ConvertNumber<double>(StrictNumber(text)));
}

std::int32_t ToInteger32(double value) {
    return ToInteger<std::int32_t>(value);
}

std::int32_t ToInteger32(std::u16string_view text) {
    return ToInteger<std::int32_t>(ConvertNumber<double>(StrictNumber(text)));
}

std::u16string IntegerText(std::int32_t value) {
    char buffer[16];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ToUtf16(std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)));
}

std::u16string SingleText(float value) {
    if (!std::isfinite(value))
        return NonFiniteText(value);
    if (value == 0.0f)
        return u"0"; // -0 too: a lone "-0" would only puzzle the user

    // Rounding the float itself, not a widened double, to seven digits.
    const Decimal decimal = ToDecimal(std::fabs(value), 6);
    const int exponent = decimal.exponent;

    std::string text;
    if (value < 0)
        text.push_back('-');
    // Plain while the rounded value has at most seven whole digits and is at least 1E-05; below
    // that the leading zeros would crowd out the significant digits.
    if (exponent >= -5 && exponent <= 6) {
        std::string whole;
        std::string fraction;
        if (exponent >= 0) {
            const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
            whole = decimal.digits.substr(0, wholeDigits);
            fraction = decimal.digits.substr(wholeDigits);
        } else {
            whole = "0";
            fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + decimal.digits;
        }
        DropTrailingZeros(fraction);
        text += whole;
        if (!fraction.empty())
            text += '.' + fraction;
    } else {
        std::string rest = decimal.digits.substr(1);
        DropTrailingZeros(rest);
        text.push_back(decimal.digits.front());
        if (!rest.empty())
            text += '.' + rest;
        text.push_back('E');
        text.push_back(exponent < 0 ? '-' : '+');
        const int power = std::abs(exponent);
        if (power < 10)
            text.push_back('0');
        char buffer[8];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, power);
        text.append(buffer, written.ptr);
    }
    return ToUtf16(text);
}

std::u16string FormatNumber(double value, Pattern pattern) {
    if (!std::isfinite(value))
        return NonFiniteText(value);

    const std::size_t places = pattern == Pattern::Whole ? 0 : 2;
    // Fifteen significant digits are all a double reliably carries; rounding them rather than the
    // exact binary value keeps 1.005 from turning into 1.00.
    const Decimal decimal = ToDecimal(std::fabs(value), 14);
    const std::string& digits = decimal.digits;

    std::string whole;
    std::string fraction;
    const long long wholeCount = static_cast<long long>(decimal.exponent) + 1;
    if (wholeCount <= 0) {
        fraction = std::string(static_cast<std::size_t>(-wholeCount), '0') + digits;
    } else if (static_cast<std::size_t>(wholeCount) >= digits.size()) {
        whole = digits + std::string(static_cast<std::size_t>(wholeCount) - digits.size(), '0');
    } else {
        whole = digits.substr(0, static_cast<std::size_t>(wholeCount));
        fraction = digits.substr(static_cast<std::size_t>(wholeCount));
    }

    // Half away from zero: on the magnitude, a first dropped digit of 5 or more rounds up.
    const bool roundUp = fraction.size() > places && fraction[places] >= '5';
    if (fraction.size() > places)
        fraction.resize(places);
    bool carry = roundUp;
    for (std::string* side : {&fraction, &whole}) {
        for (auto it = side->rbegin(); carry && it != side->rend(); ++it) {
            carry = *it == '9';
            *it = carry ? '0' : static_cast<char>(*it + 1);
        }
    }
    if (carry)
        whole.insert(whole.begin(), '1');

    DropLeadingZeros(whole);
    DropTrailingZeros(fraction);

    std::string text;
    // Only digits that survived the rounding earn a sign: no "-" or "-." for a tiny negative.
    if (value < 0 && !(whole.empty() && fraction.empty()))
        text.push_back('-');
    if (pattern == Pattern::GroupedTwoPlaces) {
        for (std::size_t i = 0; i < whole.size(); ++i) {
            if (i > 0 && (whole.size() - i) % 3 == 0)
                text.push_back(',');
            text.push_back(whole[i]);
        }
    } else {
        text += whole;
    }
    if (places > 0)
        text += '.' + fraction;
    return ToUtf16(text);
}

} // namespace numeric
