#pragma once

// The sentences the currency window shows: the rate in force and the converted amount.

#include <string>
#include <string_view>

namespace currency {

// "Current currency: 1 $USD = " + SingleText(rate) + " ₪Nis".
std::u16string RateCaption(float rate);

// When caption ends in tail, that end becomes replacement.
void FixSuffix(std::u16string& caption, std::u16string_view tail, std::u16string_view replacement);

enum class Direction { DollarsToShekels, ShekelsToDollars };

// "Converted value: " + amount + " $USD = " + FormatNumber(a × rate) + " ₪Nis", or for shekels
// "Converted value: " + amount + " Nis = " + FormatNumber(a / rate) + " $USD", where a is
// ReadNumber(amount) and the pattern "###,###.##"; then the bare "." the pattern leaves after a
// whole number is dropped and the empty number of a zero result becomes "0". The amount stands
// exactly as typed. Throws NumericError: DivisionByZero for shekels at a rate of 0, Overflow for
// an amount, or a converted amount, beyond the double range.
std::u16string ConversionSentence(std::u16string_view amount, float rate, Direction direction);

} // namespace currency
