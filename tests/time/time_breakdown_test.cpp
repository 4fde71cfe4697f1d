#include "narrow.h"
#include "time/time_breakdown.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

using timecore::CountUnits;
using timecore::SecondsFromEntry;

TEST(NumberToTime, CountsEachUnitLargestFirst) {
    struct Row {
        std::u16string entry;
        timecore::UnitCounts counts;
    };
    const Row rows[] = {
        {u"1", {0, 0, 0, 0, 0, 0, 1}},
        {u"61", {0, 0, 0, 0, 0, 1, 1}},
        {u"31536000", {1, 1, 0, 1, 0, 0, 0}},
        {u"999999999", {34, 5, 1, 3, 1, 46, 39}},
        // Halves go away from zero; blanks inside the entry are dropped.
        {u"90.5", {0, 0, 0, 0, 0, 1, 31}},
        {u"1 0", {0, 0, 0, 0, 0, 0, 10}},
        // Just short of a whole multiple the counts stay exact instead of rounding up.
        {u"58060790", {1, 11, 3, 6, 23, 59, 50}},
        {u"2147483647.4", {73, 11, 2, 5, 3, 14, 7}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("entry \"" + Narrow(row.entry) + "\"");
        const std::optional<std::int32_t> total = SecondsFromEntry(row.entry);
        ASSERT_TRUE(total.has_value());
        EXPECT_EQ(CountUnits(*total), row.counts);
    }
}

TEST(NumberToTime, RefusesEntriesThatAreNotAWholeCountOfSeconds) {
    const std::u16string entries[] = {
        u"",
        u" ",
        u"0",
        u"0.5",
        u"0.99",
        u"-5",
        u"abc",
        // Beyond Integer32 once rounded, and beyond the double range.
        u"9e9",
        u"2147483648",
        u"2147483647.5",
        u"9e999",
    };
    for (const std::u16string& entry : entries) {
        SCOPED_TRACE("entry \"" + Narrow(entry) + "\"");
        EXPECT_EQ(SecondsFromEntry(entry), std::nullopt);
    }
}

TEST(NumberToTime, NothingToBreakDownCountsNothing) {
    for (const std::int32_t total : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(total);
        EXPECT_EQ(CountUnits(total), timecore::UnitCounts{});
    }
}

} // namespace
