#pragma once

// The numbers the currency window's sentences show (currency/currency_sentences.h puts them into
// the sentences, in the user's language).

#include <string>
#include <string_view>

namespace currency {

enum class Direction { DollarsToShekels, ShekelsToDollars };

// FormatNumber(a × rate) for dollars, FormatNumber(a / rate) for shekels, with the pattern
// "###,###.##" and repaired by RepairedNumber, where a is ReadNumber(amount); groupSeparator
// parts the groups of three digits. Throws NumericError: DivisionByZero for shekels at a rate
// of 0, Overflow for an amount, or a converted amount, beyond the double range.
std::u16string ConvertedAmount(std::u16string_view amount, float rate, Direction direction,
                               char16_t groupSeparator = u',');

} // namespace currency
