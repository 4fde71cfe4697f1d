#include "time/time_breakdown.h"

#include "numeric/numeric_text.h"

namespace timecore {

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

} // namespace timecore
