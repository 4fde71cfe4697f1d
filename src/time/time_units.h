#pragma once

// The fixed calendar both modes of the time window count in: a month is four weeks and a year
// twelve such months. The sentence of the number-to-time mode and the rows of the time-to-number
// mode run through the same seven units, largest first; their names are the window's
// (time/time_text.h), in the user's language.

#include <array>
#include <cstddef>
#include <cstdint>

namespace timecore {

struct TimeUnit {
    std::int32_t seconds;
    // The largest amount a row accepts; the smallest is 1.
    int limit;
};

inline constexpr std::size_t kUnitCount = 7;

inline constexpr std::array<TimeUnit, kUnitCount> kTimeUnits{{
    {29'030'400, 32},
    {2'419'200, 11},
    {604'800, 51},
    {86'400, 6},
    {3'600, 23},
    {60, 59},
    {1, 59},
}};

} // namespace timecore
