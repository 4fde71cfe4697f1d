// ReadNumber against the C library's correctly rounded strtod, applied to the number that the
// independent grammar finds at the start of the text.

#include "fuzz/fuzz_input.h"
#include "fuzz/number_grammar.h"
#include "numeric/numeric_text.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Reads the input as text, takes the number the lenient grammar finds at its start, and holds
// ReadNumber against strtod of that number: the same double, or an Overflow error exactly when
// strtod overflows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = fuzz::TextFromBytes(data, size);
    const std::string number = fuzz::LenientNumberText(text);

    errno = 0;
    // A text with no number at its start is expected to read as 0, without calling strtod.
    const double expected = number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
    // strtod also sets ERANGE on underflow, so only an infinite result marks an overflow.
    const bool beyondRange = errno == ERANGE && std::isinf(expected);

    double value = 0;
    try {
        value = numeric::ReadNumber(text);
    } catch (const numeric::NumericError& error) {
        fuzz::Require(error.kind() == numeric::NumericErrorKind::Overflow,
                      "ReadNumber fails with Overflow only");
        fuzz::Require(beyondRange, "ReadNumber overflows only beyond the double range");
        return 0;
    }
    fuzz::Require(!beyondRange, "ReadNumber overflows beyond the double range");
    fuzz::Require(std::isfinite(value), "ReadNumber gives a finite value");
    fuzz::Require(value == expected, "ReadNumber gives the double nearest the number read");
    return 0;
}
