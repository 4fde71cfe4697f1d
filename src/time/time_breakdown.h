#pragma once

// Number-to-time: a count of seconds typed by the user, broken down into the counts of the units
// that the window writes as one sentence.

#include "time/time_units.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace timecore {

// The entry of the seconds box rounded to a whole number, halves away from zero. Nothing when it
// cannot be converted: empty, not a number, below 1, or beyond the Integer32 range once rounded.
std::optional<std::int32_t> SecondsFromEntry(std::u16string_view entry);

// How many of each unit, largest first, a count of seconds holds: the exact whole quotients, so
// that every count but the years' stays below the next larger unit. Zero counts for a total
// below 1.
using UnitCounts = std::array<std::int32_t, kUnitCount>;
UnitCounts CountUnits(std::int32_t total);

} // namespace timecore
