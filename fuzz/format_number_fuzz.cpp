// FormatNumber under its three patterns, over every double bit pattern: the form of each text, the
// grouping, the sign, and that each text read back lies within half a unit of its last place of
// the value taken to fifteen significant digits, halves going away from zero; infinities and NaNs
// are refused as overflow.

#include "fuzz/fuzz_input.h"
#include "fuzz/written_number.h"
#include "numeric/numeric_text.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using numeric::Pattern;

namespace {

struct Decimal15 {
    std::string digits; // fifteen of them
    int exponent = 0;   // the power of ten of the first
};

// The magnitude correctly rounded to fifteen significant digits, by the C library.
Decimal15 ToDecimal15(double magnitude) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    Decimal15 decimal;
    const char* c = buffer;
    for (; *c != 'e'; ++c)
        if (*c != '.')
            decimal.digits.push_back(*c);
    decimal.exponent = std::atoi(c + 1);
    return decimal;
}

// Whether the fifteen digits lie exactly halfway between two values with this many places.
bool IsHalfway(const Decimal15& decimal, int places) {
    const int kept = decimal.exponent + 1 + places;
    if (kept < 0 || kept >= static_cast<int>(decimal.digits.size()))
        return false;
    const std::string_view dropped =
        std::string_view(decimal.digits).substr(static_cast<std::size_t>(kept));
    return dropped.front() == '5' && dropped.find_first_not_of('0', 1) == std::string_view::npos;
}

// Takes the ',' out of a grouped text after checking that one stands before every three whole
// digits counted from the right, and nowhere else.
std::string Ungrouped(std::string_view text) {
    const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    const std::size_t point = text.find('.');
    fuzz::Require(point != std::string_view::npos, "a grouped text has a '.'");
    std::string plain(text.substr(0, start));
    std::size_t sinceComma = 0;
    for (std::size_t i = point; i-- > start;) {
        if (text[i] == ',') {
            fuzz::Require(sinceComma == 3 && i > start,
                          "a ',' stands before every three whole digits");
            sinceComma = 0;
        } else {
            fuzz::Require(sinceComma < 3, "a ',' stands before every three whole digits");
            ++sinceComma;
        }
    }
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] != ',')
            plain.push_back(text[i]);
    return plain;
}

void Check(double value, Pattern pattern) {
    std::u16string written;
    try {
        written = numeric::FormatNumber(value, pattern);
    } catch (const numeric::NumericError& error) {
        fuzz::Require(!std::isfinite(value) && error.kind() == numeric::NumericErrorKind::Overflow,
                      "FormatNumber refuses exactly the values that are not finite, as overflow");
        return;
    }
    fuzz::Require(std::isfinite(value), "FormatNumber refuses a value that is not finite");
    const int places = pattern == Pattern::Whole ? 0 : 2;
    std::string text = fuzz::Narrow(written);
    if (pattern == Pattern::GroupedTwoPlaces) {
        text = Ungrouped(text);
        fuzz::Require(text == fuzz::Narrow(numeric::FormatNumber(value, Pattern::TwoPlaces)),
                      "grouping only adds ',' to the two-place text");
    }

    const fuzz::WrittenNumber number = fuzz::SplitWritten(text);
    fuzz::Require(!number.exponentForm, "FormatNumber writes no exponent");
    fuzz::Require(number.point == (places > 0), "a '.' follows the whole part of a two-place text");
    fuzz::Require(number.fraction.size() <= static_cast<std::size_t>(places) &&
                      (number.fraction.empty() || number.fraction.back() != '0'),
                  "FormatNumber writes its places without trailing zeros");
    fuzz::Require(number.whole.empty() || number.whole.front() != '0',
                  "FormatNumber writes no leading zero, and no digit for a whole part of 0");
    const bool nonZero = !number.whole.empty() || !number.fraction.empty();
    fuzz::Require(number.negative == (value < 0 && nonZero),
                  "FormatNumber writes '-' exactly when a negative value keeps a digit");

    // Both sides are taken with the value's leading digit at the units place, so that neither can
    // leave the double range: the value's fifteen digits may round beyond the largest double.
    const Decimal15 decimal = ToDecimal15(std::fabs(value));
    const double rounded15 = std::strtod((decimal.digits + "e-14").c_str(), nullptr);
    std::string writtenDigits = "0";
    writtenDigits.append(number.whole).append(number.fraction);
    const long long writtenPower =
        -static_cast<long long>(number.fraction.size()) - decimal.exponent;
    const double read =
        std::strtod((writtenDigits + "e" + std::to_string(writtenPower)).c_str(), nullptr);
    const double halfUnit = 0.5 * std::pow(10.0, -places - decimal.exponent);
    // Both sides are doubles near decimal values, each a few steps off.
    const double slack = 4 * DBL_EPSILON * std::fmax(read, rounded15);
    fuzz::Require(std::fabs(read - rounded15) <= halfUnit * (1 + 1e-9) + slack,
                  "FormatNumber's text lies within half a unit of its last place of the value");
    if (IsHalfway(decimal, places))
        fuzz::Require(read > rounded15, "FormatNumber rounds a half away from zero");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const double value = fuzz::NumberFromBytes<double>(data, size);
    for (const Pattern pattern : {Pattern::Whole, Pattern::TwoPlaces, Pattern::GroupedTwoPlaces})
        Check(value, pattern);
    return 0;
}
