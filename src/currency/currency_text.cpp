#include "currency/currency_text.h"

#include "numeric/numeric_text.h"

namespace currency {

namespace {

constexpr std::u16string_view kShekels = u" \u20AANis";
constexpr std::u16string_view kDollars = u" $USD";

// Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal + std::u16string.
std::u16string joined(std::u16string_view first, std::u16string_view second) {
    std::u16string text(first);
    text += second;
    return text;
}

} // namespace

std::u16string RateCaption(float rate) {
    std::u16string caption = joined(u"Current currency: 1 $USD = ", numeric::SingleText(rate));
    caption += kShekels;
    return caption;
}

void FixSuffix(std::u16string& caption, std::u16string_view tail, std::u16string_view replacement) {
    if (caption.ends_with(tail))
        caption.replace(caption.size() - tail.size(), tail.size(), replacement);
}

std::u16string ConversionSentence(std::u16string_view amount, float rate, Direction direction) {
    const double a = numeric::ReadNumber(amount);
    const bool toShekels = direction == Direction::DollarsToShekels;
    if (!toShekels && rate == 0.0f)
        throw numeric::NumericError(numeric::NumericErrorKind::DivisionByZero);
    const double result = toShekels ? a * double(rate) : a / double(rate);
    const std::u16string_view unit = toShekels ? kShekels : kDollars;

    std::u16string caption = u"Converted value: ";
    caption += amount;
    caption += toShekels ? u" $USD = " : u" Nis = ";
    caption += numeric::FormatNumber(result, numeric::Pattern::GroupedTwoPlaces);
    caption += unit;
    FixSuffix(caption, joined(u".", unit), unit);
    FixSuffix(caption, joined(u" ", unit), joined(u" 0", unit));
    return caption;
}

} // namespace currency
