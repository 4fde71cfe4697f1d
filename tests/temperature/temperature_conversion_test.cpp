/*
 * Checks temperature::ConvertText directly with GoogleTest, with no window involved. Each case
 * passes a UTF-16 input and a Direction, then compares the text returned or the error thrown. The
 * first table covers all six directions and how the text is read and written: blanks dropped,
 * exponent forms accepted, results rounded to two places, and trailing zeros and a leading 0 left
 * off. The second table expects each case to throw numeric::NumericError numbered 6.
 */
#include "temperature/temperature_conversion.h"

#include "numeric/numeric_error.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using temperature::ConvertText;
using temperature::Direction;

TEST(ConvertText, WritesEachDirectionsResultCleanedUp) {
    struct Case {
        const char* what;
        std::u16string input;
        Direction direction;
        std::u16string shown;
    };
    // Worked cases: 0 F is -17.777… C, shown as -17.78; 98.609 F is 37.005 C, which rounds up to
    // 37.01; 273.149 K is -0.001 C, which rounds to 0 with no minus sign; -17.5 C is 0.5 F,
    // written ".5".
    const Case cases[] = {
        {"boiling water", u"100", Direction::CelsiusToFahrenheit, u"212"},
        {"body heat", u"37", Direction::CelsiusToFahrenheit, u"98.6"},
        {"where the scales meet", u"-40", Direction::CelsiusToFahrenheit, u"-40"},
        {"two places", u"0", Direction::FahrenheitToCelsius, u"-17.78"},
        {"zero through a bare point", u"32", Direction::FahrenheitToCelsius, u"0"},
        {"body heat back", u"98.6", Direction::FahrenheitToCelsius, u"37"},
        {"freezing to kelvin", u"0", Direction::CelsiusToKelvin, u"273.15"},
        {"freezing from kelvin", u"273.15", Direction::KelvinToCelsius, u"0"},
        {"boiling to kelvin", u"212", Direction::FahrenheitToKelvin, u"373.15"},
        {"absolute zero", u"0", Direction::KelvinToFahrenheit, u"-459.67"},
        {"empty input reads as 0", u"", Direction::CelsiusToFahrenheit, u"32"},
        {"blanks between digits", u"1 0 0", Direction::CelsiusToFahrenheit, u"212"},
        {"exponent form", u"1E2", Direction::CelsiusToFahrenheit, u"212"},
        {"exponent with fraction", u"3.7e1", Direction::CelsiusToFahrenheit, u"98.6"},
        {"negative exponent", u"5e-1", Direction::CelsiusToKelvin, u"273.65"},
        {"half a hundredth rounds up", u"98.609", Direction::FahrenheitToCelsius, u"37.01"},
        {"negative rounding to zero", u"273.149", Direction::KelvinToCelsius, u"0"},
        {"fraction alone keeps no leading 0", u"-17.5", Direction::CelsiusToFahrenheit, u".5"},
    };
    for (const Case& c : cases) {
        // One TEST loops over every case, so the trace names the case that failed.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ConvertText(c.input, c.direction), c.shown);
    }
}

// An input beyond the double range, and one within it whose result is not: 308 nines read as
// about 1e308, which C° to F° takes beyond the largest double.
TEST(ConvertText, OverflowsBeyondTheDoubleRange) {
    struct Case {
        const char* what;
        std::u16string input;
        Direction direction;
    };
    const std::u16string nines308(308, u'9');
    const Case cases[] = {
        {"400 nines", std::u16string(400, u'9'), Direction::CelsiusToFahrenheit},
        {"308 nines C to F", nines308, Direction::CelsiusToFahrenheit},
        {"308 nines K to F", nines308, Direction::KelvinToFahrenheit},
        {"-308 nines C to F", u"-" + nines308, Direction::CelsiusToFahrenheit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // The result is discarded; reaching ADD_FAILURE means no exception was thrown.
            ConvertText(c.input, c.direction);
            ADD_FAILURE() << "no overflow";
        } catch (const numeric::NumericError& error) {
            // Any other exception type is left uncaught, and GoogleTest reports it as a failure.
            EXPECT_EQ(error.number(), 6);
        }
    }
}

} // namespace
