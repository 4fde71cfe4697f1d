// ToInteger16 and ToInteger32: from a double against the C library's rounding to nearest even,
// and from a text as the same conversion of the double that text reads as.

#include "fuzz/fuzz_input.h"
#include "fuzz/number_grammar.h"
#include "numeric/numeric_text.h"

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

using numeric::NumericErrorKind;

namespace {

// The conversion's result, or nothing when it overflowed; any other failure breaks a property.
template <typename Convert> auto Outcome(Convert convert) -> std::optional<decltype(convert())> {
    try {
        return convert();
    } catch (const numeric::NumericError& error) {
        fuzz::Require(error.kind() == NumericErrorKind::Overflow,
                      "a conversion of a number fails only by overflow");
        return std::nullopt;
    }
}

template <typename Int> std::optional<Int> Expected(double value) {
    // nearbyint rounds as the current mode says, which nobody here changes from to-nearest-even.
    const double rounded = std::nearbyint(value);
    if (std::isnan(rounded) || rounded < std::numeric_limits<Int>::min() ||
        rounded > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(rounded);
}

template <typename Convert> void RequireTypeMismatch(Convert convert) {
    try {
        convert();
    } catch (const numeric::NumericError& error) {
        fuzz::Require(error.kind() == NumericErrorKind::TypeMismatch,
                      "ToInteger of a non-number fails as a type mismatch");
        return;
    }
    fuzz::Fail("ToInteger of a non-number fails");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Require(std::fegetround() == FE_TONEAREST, "the rounding mode is to nearest");

    const double value = fuzz::NumberFromBytes<double>(data, size);
    fuzz::Require(Outcome([&] { return numeric::ToInteger16(value); }) ==
                      Expected<std::int16_t>(value),
                  "ToInteger16 of a double rounds half to even within range");
    fuzz::Require(Outcome([&] { return numeric::ToInteger32(value); }) ==
                      Expected<std::int32_t>(value),
                  "ToInteger32 of a double rounds half to even within range");

    const std::u16string text = fuzz::TextFromBytes(data, size);
    if (fuzz::StrictNumberText(text).empty()) {
        RequireTypeMismatch([&] { return numeric::ToInteger16(text); });
        RequireTypeMismatch([&] { return numeric::ToInteger32(text); });
        return 0;
    }
    // Strict texts hold no blanks inside, so the lenient reading reads the same number.
    const std::optional<double> read = Outcome([&] { return numeric::ReadNumber(text); });
    const auto fromRead16 =
        read ? Outcome([&] { return numeric::ToInteger16(*read); }) : std::nullopt;
    const auto fromRead32 =
        read ? Outcome([&] { return numeric::ToInteger32(*read); }) : std::nullopt;
    fuzz::Require(Outcome([&] { return numeric::ToInteger16(text); }) == fromRead16,
                  "ToInteger16 of a text converts the double the text reads as");
    fuzz::Require(Outcome([&] { return numeric::ToInteger32(text); }) == fromRead32,
                  "ToInteger32 of a text converts the double the text reads as");
    return 0;
}
