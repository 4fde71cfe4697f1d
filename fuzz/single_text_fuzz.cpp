// SingleText over every float bit pattern: its form, its seven significant digits, and that
// TextToSingle reads it back to the value it was written from; infinities and NaNs are refused as
// overflow.

#include "fuzz/fuzz_input.h"
#include "fuzz/written_number.h"
#include "numeric/numeric_text.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const float value = fuzz::NumberFromBytes<float>(data, size);
    std::u16string written;
    try {
        written = numeric::SingleText(value);
    } catch (const numeric::NumericError& error) {
        fuzz::Require(!std::isfinite(value) && error.kind() == numeric::NumericErrorKind::Overflow,
                      "SingleText refuses exactly the values that are not finite, as overflow");
        return 0;
    }
    fuzz::Require(std::isfinite(value), "SingleText refuses a value that is not finite");
    const std::string text = fuzz::Narrow(written);
    if (value == 0) {
        fuzz::Require(text == "0", "SingleText writes either zero as 0");
        return 0;
    }

    const fuzz::WrittenNumber number = fuzz::SplitWritten(text);
    fuzz::Require(number.negative == (value < 0), "SingleText writes '-' for a negative value");
    fuzz::Require(!number.point || (!number.fraction.empty() && number.fraction.back() != '0'),
                  "SingleText writes a fraction without trailing zeros, and no bare '.'");
    if (number.exponentForm)
        fuzz::Require(number.whole.size() == 1 && number.whole != "0",
                      "SingleText's exponent form starts with one digit other than 0");
    else
        fuzz::Require(number.whole == "0" ||
                          (number.whole.front() != '0' && number.whole.size() <= 7),
                      "SingleText's plain form has at most seven whole digits, none leading 0");

    std::string digits = std::string(number.whole) + std::string(number.fraction);
    digits.erase(0, digits.find_first_not_of('0'));
    fuzz::Require(digits.size() <= 7, "SingleText writes at most seven significant digits");

    const int leading = fuzz::LeadingExponent(number);
    fuzz::Require(number.exponentForm == (leading < -5 || leading > 6),
                  "SingleText writes plain from 1E-05 up to seven whole digits");

    // Seven significant digits put the text within half a unit of the seventh digit; the text's
    // double may lie a step off the text, and the difference be taken a step off in turn.
    const double exact = std::strtod(text.c_str(), nullptr);
    const double halfUnit =
        0.5 * std::pow(10.0, leading - 6) * (1 + 1e-9) + 4 * DBL_EPSILON * std::fabs(exact);
    fuzz::Require(std::fabs(exact - value) <= halfUnit,
                  "SingleText's text lies within half a unit of its last digit of the value");

    float back = 0;
    try {
        back = numeric::TextToSingle(written);
    } catch (const numeric::NumericError&) {
        fuzz::Fail("TextToSingle reads what SingleText wrote");
    }
    const float step =
        std::nextafter(std::fabs(value), std::numeric_limits<float>::infinity()) - std::fabs(value);
    fuzz::Require(std::fabs(static_cast<double>(back) - value) <= halfUnit + step,
                  "TextToSingle reads SingleText's text back to the value, to seven digits");
    return 0;
}
