// The number-to-time sentence of any count: its form, parts that add back to the count with each
// below its unit's limit, and the time-to-number sum of those parts giving the count again.

#include "fuzz/fuzz_input.h"
#include "fuzz/time_calendar.h"
#include "numeric/numeric_text.h"
#include "time/time_breakdown.h"
#include "time/time_sum.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

using Counts = std::array<std::int32_t, fuzz::kCalendar.size()>;

std::int32_t CountOf(std::u16string_view digits) {
    fuzz::Require(!digits.empty() && digits.size() <= 10 && digits.front() != u'0' &&
                      digits.find_first_not_of(u"0123456789") == std::u16string_view::npos,
                  "a unit's count is written in digits without a leading zero");
    std::int64_t count = 0;
    for (const char16_t c : digits)
        count = count * 10 + (c - u'0');
    fuzz::Require(count <= std::numeric_limits<std::int32_t>::max(), "a unit's count fits");
    return static_cast<std::int32_t>(count);
}

// Reads "N unit, N units, N unit." back into counts, checking the form on the way: largest unit
// first, each at most once, plural exactly when its count is above 1, a '.' closing the sentence.
Counts CountsOf(std::u16string_view sentence) {
    fuzz::Require(!sentence.empty() && sentence.back() == u'.', "the sentence ends with '.'");
    sentence.remove_suffix(1);
    Counts counts{};
    std::size_t nextUnit = 0;
    for (;;) {
        const std::size_t comma = sentence.find(u", ");
        const std::u16string_view part = sentence.substr(0, comma);
        const std::size_t blank = part.find(u' ');
        fuzz::Require(blank != std::u16string_view::npos, "each part is a count and a unit");
        const std::int32_t count = CountOf(part.substr(0, blank));
        std::u16string_view name = part.substr(blank + 1);
        const bool plural = !name.empty() && name.back() == u's';
        if (plural)
            name.remove_suffix(1);
        while (nextUnit < counts.size() && fuzz::kCalendar[nextUnit].name != name)
            ++nextUnit;
        fuzz::Require(nextUnit < counts.size(), "units come largest first, each once");
        fuzz::Require(plural == (count > 1), "a unit is plural exactly when its count is above 1");
        counts[nextUnit++] = count;
        if (comma == std::u16string_view::npos)
            return counts;
        sentence.remove_prefix(comma + 2);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bits = fuzz::NumberFromBytes<std::uint32_t>(data, size);
    const std::int32_t total =
        static_cast<std::int32_t>(bits % std::numeric_limits<std::int32_t>::max()) + 1;

    const Counts counts = CountsOf(timecore::BreakDown(total));
    std::int64_t sum = 0;
    std::array<timecore::RowAmount, timecore::kUnitCount> rows;
    for (std::size_t unit = 0; unit < counts.size(); ++unit) {
        fuzz::Require(unit == 0 || counts[unit] < fuzz::BreakdownLimit(unit),
                      "every unit but the year stays below one of the next larger unit");
        sum += std::int64_t{counts[unit]} * fuzz::kCalendar[unit].seconds;
        rows[unit] = {counts[unit] > 0, numeric::IntegerText(counts[unit])};
    }
    fuzz::Require(sum == total, "the parts of the sentence add back to the count");

    const timecore::RowSum back = timecore::SumRows(rows);
    fuzz::Require(back.status == timecore::SumStatus::Converted && back.total == total,
                  "the time-to-number sum of the parts gives the count");
    return 0;
}
