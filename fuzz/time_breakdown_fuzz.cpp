// The number-to-time breakdown of any count: parts that add back to the count with each below its
// unit's limit, and the time-to-number sum of those parts giving the count again. The sentence
// that writes the parts is the window's, tested in its languages by time_text_test.

#include "fuzz/fuzz_input.h"
#include "fuzz/time_calendar.h"
#include "numeric/numeric_text.h"
#include "time/time_breakdown.h"
#include "time/time_sum.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bits = fuzz::NumberFromBytes<std::uint32_t>(data, size);
    const std::int32_t total =
        static_cast<std::int32_t>(bits % std::numeric_limits<std::int32_t>::max()) + 1;

    const timecore::UnitCounts counts = timecore::CountUnits(total);
    std::int64_t sum = 0;
    std::array<timecore::RowAmount, timecore::kUnitCount> rows;
    for (std::size_t unit = 0; unit < counts.size(); ++unit) {
        fuzz::Require(counts[unit] >= 0, "no unit is counted below zero");
        fuzz::Require(unit == 0 || counts[unit] < fuzz::BreakdownLimit(unit),
                      "every unit but the year stays below one of the next larger unit");
        sum += std::int64_t{counts[unit]} * fuzz::kCalendar[unit].seconds;
        rows[unit] = {counts[unit] > 0, numeric::IntegerText(counts[unit])};
    }
    fuzz::Require(sum == total, "the parts add back to the count");

    const timecore::RowSum back = timecore::SumRows(rows);
    fuzz::Require(back.status == timecore::SumStatus::Converted && back.total == total,
                  "the time-to-number sum of the parts gives the count");
    return 0;
}
