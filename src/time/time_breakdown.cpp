#include "time/time_breakdown.h"

#include "numeric/numeric_text.h"
#include "time/time_units.h"

namespace timecore {

namespace {

// Every unit's text ends in a comma and a blank; replacing those two characters either makes the
// last unit plural ("s, ") or closes the sentence (".").
void PluralizeLast(std::u16string& result, std::u16string_view suffix) {
    result.resize(result.size() - 2);
    result += suffix;
}

} // namespace

std::optional<std::int32_t> SecondsFromEntry(std::u16string_view entry) {
    if (entry.empty())
        return std::nullopt;
    try {
        const double value = numeric::ReadNumber(entry);
        if (value < 1)
            return std::nullopt;
        return numeric::ToInteger32(numeric::FormatNumber(value, numeric::Pattern::Whole));
    } catch (const numeric::NumericError&) {
        return std::nullopt;
    }
}

std::u16string BreakDown(std::int32_t total) {
    if (total < 1)
        return {}; // nothing to break down, and no unit text to close
    std::u16string result;
    // The exact whole quotient: a count read from a rounded quotient could exceed what is left
    // and drive the remainder below zero just short of a whole multiple of a unit.
    for (const TimeUnit& unit : kTimeUnits) {
        if (total < unit.seconds)
            continue;
        const std::int32_t count = total / unit.seconds;
        total -= count * unit.seconds;
        result += numeric::IntegerText(count);
        result += unit.sentenceText;
        if (count > 1)
            PluralizeLast(result, u"s, ");
    }
    PluralizeLast(result, u".");
    return result;
}

} // namespace timecore
