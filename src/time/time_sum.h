#pragma once

// Time-to-number: amounts typed beside the seven units, added up into one count of seconds.

#include "time/time_units.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace timecore {

// One row of the time-to-number mode, in the order of kTimeUnits.
struct RowAmount {
    bool ticked = false;
    std::u16string text;
};

enum class SumStatus {
    Converted,
    NothingToConvert, // nothing ticked, or the ticked amounts come to 0
    TooBig,           // beyond the Integer32 range
};

struct RowSum {
    SumStatus status;
    std::int32_t total; // meaningful when Converted
};

// True when a row's amount, once typed, is out of the row's range 1 to its limit. An empty box
// is not checked.
bool AmountOutOfRange(std::size_t row, std::u16string_view text);

// The amounts of the ticked rows, nothing for a row not ticked, added up as SumRows does. Throws
// numeric::NumericError (Overflow) once the running total leaves the Integer32 range.
std::int32_t AddUpAmounts(const std::array<std::optional<double>, kUnitCount>& amounts);

// Adds up the ticked rows, each amount times its unit's seconds. The running total is rounded to a
// whole number after every row, a half going to the even neighbour, so .5 seconds alone come to 0.
RowSum SumRows(const std::array<RowAmount, kUnitCount>& rows);

} // namespace timecore
