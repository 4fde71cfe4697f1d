// TextToSingle accepts exactly what the independent grammar calls one number, gives what the C
// library's strtof gives for it, and agrees with ReadNumber on every text it accepts.

#include "fuzz/fuzz_input.h"
#include "fuzz/number_grammar.h"
#include "numeric/numeric_text.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using numeric::NumericErrorKind;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = fuzz::TextFromBytes(data, size);
    const std::string number = fuzz::StrictNumberText(text);

    float value = 0;
    try {
        value = numeric::TextToSingle(text);
    } catch (const numeric::NumericError& error) {
        if (number.empty()) {
            fuzz::Require(error.kind() == NumericErrorKind::TypeMismatch,
                          "TextToSingle rejects a non-number as a type mismatch");
            return 0;
        }
        fuzz::Require(error.kind() == NumericErrorKind::Overflow,
                      "TextToSingle fails on a number only by overflow");
        errno = 0;
        const float expected = std::strtof(number.c_str(), nullptr);
        fuzz::Require(errno == ERANGE && std::isinf(expected),
                      "TextToSingle overflows only beyond the float range");
        return 0;
    }
    fuzz::Require(!number.empty(), "TextToSingle accepts numbers only");
    fuzz::Require(std::isfinite(value), "TextToSingle gives a finite value");
    fuzz::Require(value == std::strtof(number.c_str(), nullptr),
                  "TextToSingle gives the float nearest the number");

    // The lenient reading of an accepted text reads the same number, only to a double; narrowing
    // that double may round a second time, so the float may lie one step off it at most.
    const double lenient = numeric::ReadNumber(text);
    fuzz::Require(std::fabs(lenient) <= static_cast<double>(FLT_MAX) * (1 + FLT_EPSILON),
                  "ReadNumber stays near the float range on a text TextToSingle accepts");
    // A double beyond the float range may not be narrowed at all; it stands next to FLT_MAX.
    const float narrowed = std::fabs(lenient) <= FLT_MAX ? static_cast<float>(lenient)
                           : lenient < 0                 ? -FLT_MAX
                                                         : FLT_MAX;
    fuzz::Require(value == narrowed || std::nextafter(narrowed, value) == value,
                  "TextToSingle and ReadNumber agree on an accepted text");
    return 0;
}
