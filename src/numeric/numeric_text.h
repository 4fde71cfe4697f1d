#pragma once

// How the converters read numbers from what the user typed and write them back as text.
//
// Everything here is a pure function of its arguments. Texts are UTF-16, as the windows hold
// them; only ASCII characters ever take part in a number. '.' is the decimal separator and
// nothing depends on the process locale. Failures throw numeric::NumericError.

#include "numeric/numeric_error.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace numeric {

// The lenient reading used for every typed value. Spaces, tabs and line feeds are removed
// wherever they stand; then an optional sign, digits with at most one '.', and an optional
// exponent ('E' or 'e', optional sign, at least one digit) are read from the start, stopping at
// the first character that does not fit. No digit read gives 0; a magnitude too small for a
// double gives 0. Throws Overflow only, for a magnitude beyond the double range.
double ReadNumber(std::u16string_view text);

// The strict reading: the whole text, blanks around it aside, must be one number in the form
// above. Throws TypeMismatch otherwise (the empty text included) and Overflow beyond the float
// range. Gives the float nearest the exact decimal value.
float TextToSingle(std::u16string_view text);

// Round to the nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Throws Overflow outside the target range (and for NaN). From a text, the text is first read as
// TextToSingle reads it, but to a double.
std::int16_t ToInteger16(double value);
std::int16_t ToInteger16(std::u16string_view text);
std::int32_t ToInteger32(double value);
std::int32_t ToInteger32(std::u16string_view text);

// The decimal digits with a leading '-' when negative: 0, 42, -7.
std::u16string IntegerText(std::int32_t value);

// At most 7 significant digits, no trailing zeros, no leading blank. Plain form while the value
// has at most seven whole digits (0.5, 1.08631, 1234567) and is at least 1E-05 in magnitude;
// otherwise the exponent form: 1.234568E+07, 1E+07, 1.5E-06. Throws Overflow for an infinity or
// a NaN, as reading a number beyond the range does: no word stands in for a number.
std::u16string SingleText(float value);

// The three display patterns of the windows: "#", "#.##" and "###,###.##".
enum class Pattern { Whole, TwoPlaces, GroupedTwoPlaces };

// Rounds to the pattern's places (0 or 2), a half going away from zero. The rounding is done on
// the value's decimal form taken to 15 significant digits, so that binary noise never shows:
// 1.005 gives "1.01". A whole part of 0 gives no digit at all, and the two-place patterns always
// write a '.' after the whole part, then the fraction without trailing zeros:
//   212 -> "212" / "212." / "212."     0.4 -> "" / ".4" / ".4"     0 -> "" / "." / "."
//   4210 under GroupedTwoPlaces -> "4,210."
// A negative value gets a '-' unless it rounds to zero, so "-" or "-0" never appear. Throws
// Overflow for an infinity or a NaN, such as a result that went beyond the double range.
// GroupedTwoPlaces puts groupSeparator between the groups: a reader for whom ',' is the decimal
// mark reads "3,700" as 3.7, so the caller picks the mark that its reader's language groups with
// ("3 700." with a no-break space). '.' stays the decimal point whatever the separator.
std::u16string FormatNumber(double value, Pattern pattern, char16_t groupSeparator = u',');

// A number written with a two-place pattern as the windows show a result: the bare '.' that the
// pattern leaves after a whole number is dropped, and the empty number of a zero becomes "0"
// ("212." -> "212", "." -> "0", "-4." -> "-4").
std::u16string RepairedNumber(std::u16string number);

} // namespace numeric
