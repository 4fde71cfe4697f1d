#pragma once

// The fixed calendar both modes of the time window count in: a month is four weeks and a year
// twelve such months. The sentence of the number-to-time mode and the rows of the time-to-number
// mode run through the same seven units, largest first.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace timecore {

struct TimeUnit {
    std::int32_t seconds;
    // Appended after the count in the breakdown sentence; " Minute, " is capitalised on purpose.
    std::u16string_view sentenceText;
    // Caption of the unit's row in the time-to-number mode.
    std::u16string_view rowCaption;
    // The largest amount a row accepts; the smallest is 1.
    int limit;
};

inline constexpr std::size_t kUnitCount = 7;

inline constexpr std::array<TimeUnit, kUnitCount> kTimeUnits{{
    {29'030'400, u" year, ", u"Years", 32},
    {2'419'200, u" month, ", u"Months", 11},
    {604'800, u" week, ", u"Weeks", 51},
    {86'400, u" day, ", u"Days", 6},
    {3'600, u" hour, ", u"Hours", 23},
    {60, u" Minute, ", u"Minutes", 59},
    {1, u" second, ", u"Seconds", 59},
}};

} // namespace timecore
