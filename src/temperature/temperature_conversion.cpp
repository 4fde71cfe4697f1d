/*
 * Converts temperatures between Celsius, Fahrenheit and Kelvin by way of Celsius, and formats the
 * result for display; ConvertText chains ReadNumber, Convert and ResultText.
 */
#include "temperature/temperature_conversion.h"

#include "numeric/numeric_text.h"

namespace temperature {

namespace {

constexpr double kKelvinOffset = 273.15;

double fahrenheitToCelsius(double value) {
    // 212 °F gives (212 - 32) / 1.8 = 100 °C.
    return (value - 32) / 1.8;
}

double celsiusToFahrenheit(double value) {
    return value * 1.8 + 32;
}

} // namespace

double Convert(double value, Direction direction) {
    switch (direction) {
    case Direction::CelsiusToFahrenheit:
        return celsiusToFahrenheit(value);
    case Direction::FahrenheitToCelsius:
        return fahrenheitToCelsius(value);
    case Direction::CelsiusToKelvin:
        return value + kKelvinOffset;
    case Direction::KelvinToCelsius:
        return value - kKelvinOffset;
    case Direction::FahrenheitToKelvin:
        return fahrenheitToCelsius(value) + kKelvinOffset;
    case Direction::KelvinToFahrenheit:
        break;
    }
    // KelvinToFahrenheit, and any value outside the enum, ends here: 300 K gives 26.85 °C, then
    // 26.85 × 1.8 + 32 = 80.33 °F.
    return celsiusToFahrenheit(value - kKelvinOffset);
}

std::u16string ResultText(double result) {
    return numeric::RepairedNumber(numeric::FormatNumber(result, numeric::Pattern::TwoPlaces));
}

std::u16string ConvertText(std::u16string_view input, Direction direction) {
    return ResultText(Convert(numeric::ReadNumber(input), direction));
}

} // namespace temperature
