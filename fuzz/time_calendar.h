#pragma once

// The fixed calendar of the time window, written out again from its definition (a month is four
// weeks, a year twelve such months) rather than taken from the core, so that the fuzzers and the
// whole-domain test check the core's table too.

#include <array>
#include <cstddef>
#include <cstdint>

namespace fuzz {

struct CalendarUnit {
    std::int32_t seconds;
    int rowLimit; // the largest amount the unit's row of the time-to-number mode accepts
};

inline constexpr std::array<CalendarUnit, 7> kCalendar{{
    {12 * 4 * 7 * 24 * 60 * 60, 32},
    {4 * 7 * 24 * 60 * 60, 11},
    {7 * 24 * 60 * 60, 51},
    {24 * 60 * 60, 6},
    {60 * 60, 23},
    {60, 59},
    {1, 59},
}};

// How many of a unit make one of the next larger unit: a breakdown never reaches it.
inline std::int32_t BreakdownLimit(std::size_t unit) {
    return kCalendar[unit - 1].seconds / kCalendar[unit].seconds;
}

} // namespace fuzz
