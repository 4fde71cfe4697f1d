#include "narrow.h"
#include "time/time_breakdown.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

using timecore::BreakDown;
using timecore::SecondsFromEntry;

TEST(NumberToTime, BreaksTheEntryDownIntoOneSentence) {
    struct Row {
        std::u16string entry;
        std::u16string sentence;
    };
    const Row rows[] = {
        {u"1", u"1 second."},
        {u"2", u"2 seconds."},
        {u"60", u"1 Minute."},
        {u"61", u"1 Minute, 1 second."},
        {u"120", u"2 Minutes."},
        {u"3661", u"1 hour, 1 Minute, 1 second."},
        {u"86400", u"1 day."},
        {u"90061", u"1 day, 1 hour, 1 Minute, 1 second."},
        {u"604799", u"6 days, 23 hours, 59 Minutes, 59 seconds."},
        {u"2419200", u"1 month."},
        {u"29030400", u"1 year."},
        {u"31536000", u"1 year, 1 month, 1 day."},
        {u"999999999", u"34 years, 5 months, 1 week, 3 days, 1 hour, 46 Minutes, 39 seconds."},
        // Halves go away from zero; blanks inside the entry are dropped.
        {u"1.5", u"2 seconds."},
        {u"90.4", u"1 Minute, 30 seconds."},
        {u"90.5", u"1 Minute, 31 seconds."},
        {u"1 0", u"10 seconds."},
        // Just short of a whole multiple the counts stay exact instead of rounding up.
        {u"58060790", u"1 year, 11 months, 3 weeks, 6 days, 23 hours, 59 Minutes, 50 seconds."},
        {u"29030399", u"11 months, 3 weeks, 6 days, 23 hours, 59 Minutes, 59 seconds."},
        {u"2.147e9", u"73 years, 11 months, 1 week, 6 days, 12 hours, 53 Minutes, 20 seconds."},
        {u"2147483647.4", u"73 years, 11 months, 2 weeks, 5 days, 3 hours, 14 Minutes, 7 seconds."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("entry \"" + Narrow(row.entry) + "\"");
        const std::optional<std::int32_t> total = SecondsFromEntry(row.entry);
        ASSERT_TRUE(total.has_value());
        EXPECT_EQ(Narrow(BreakDown(*total)), Narrow(row.sentence));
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

} // namespace

namespace {

TEST(NumberToTime, NothingToBreakDownGivesTheEmptyText) {
    for (const std::int32_t total : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(total);
        EXPECT_EQ(BreakDown(total), u"");
    }
}

} // namespace
