#pragma once

// The temperature window's arithmetic, without its controls: the six conversions and the way a
// result is written for the user.

#include <string>
#include <string_view>

namespace temperature {

// In the order of the window's option buttons.
enum class Direction {
    CelsiusToFahrenheit,
    FahrenheitToCelsius,
    CelsiusToKelvin,
    KelvinToCelsius,
    FahrenheitToKelvin,
    KelvinToFahrenheit,
};

double Convert(double value, Direction direction);

// The result to two decimal places at most, without the bare '.' that closes a whole number under
// that pattern, and "0" where the pattern writes no digit at all. Throws numeric::NumericError
// (Overflow) for a result that is not finite.
std::u16string ResultText(double result);

// Reads the input leniently, converts it and writes the result as above. Throws
// numeric::NumericError (Overflow) for an input beyond the double range, and for an input within
// it whose result is not (1e308 from C° to F°).
std::u16string ConvertText(std::u16string_view input, Direction direction);

} // namespace temperature
