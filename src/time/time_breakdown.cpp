#include "time/time_breakdown.h"

#include "numeric/numeric_text.h"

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

UnitCounts CountUnits(std::int32_t total) {
    UnitCounts counts{};
    if (total < 1)
        return counts;
    // The exact whole quotient: a count read from a rounded quotient could exceed what is left
    // and drive the remainder below zero just short of a whole multiple of a unit.
    for (std::size_t i = 0; i < kUnitCount; ++i) {
        counts[i] = total / kTimeUnits[i].seconds;
        total -= counts[i] * kTimeUnits[i].seconds;
    }
    return counts;
}

std::u16string BreakDown(std::int32_t total) {
    if (total < 1)
        return {}; // nothing to break down, and no unit text to close
    const UnitCounts counts = CountUnits(total);
    std::u16string result;
    for (std::size_t i = 0; i < kUnitCount; ++i) {
        if (counts[i] == 0)
            continue;
        result += numeric::IntegerText(counts[i]);
        result += kTimeUnits[i].sentenceText;
        if (counts[i] > 1)
            PluralizeLast(result, u"s, ");
    }
    PluralizeLast(result, u".");
    return result;
}

} // namespace timecore
