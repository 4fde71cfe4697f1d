/*
 * Converts a typed amount at a rate, multiplying toward shekels and dividing toward dollars, and
 * writes the result grouped to two places.
 */
#include "currency/currency_text.h"

#include "numeric/numeric_text.h"

namespace currency {

std::u16string ConvertedAmount(std::u16string_view amount, float rate, Direction direction,
                               char16_t groupSeparator) {
    const double a = numeric::ReadNumber(amount);
    const bool toShekels = direction == Direction::DollarsToShekels;
    // A zero rate is refused before any division, as DivisionByZero.
    if (!toShekels && rate == 0.0f)
        throw numeric::NumericError(numeric::NumericErrorKind::DivisionByZero);
    // For example, 100 at 3.7 gives 370 shekels, and 370 gives back 100 dollars.
    const double result = toShekels ? a * double(rate) : a / double(rate);
    return numeric::RepairedNumber(
        numeric::FormatNumber(result, numeric::Pattern::GroupedTwoPlaces, groupSeparator));
}

} // namespace currency
