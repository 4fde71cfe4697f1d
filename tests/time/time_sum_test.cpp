/*
 * Tests how the ticked rows of typed amounts add up to a count of seconds, and how one amount is
 * checked against its row's range. Rows fills a seven-row array indexed by the Row enum. SumRows
 * turns that array into a status and a total, and AmountOutOfRange judges a single text for a
 * given row.
 */
#include "time/time_sum.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

using timecore::AmountOutOfRange;
using timecore::kUnitCount;
using timecore::RowAmount;
using timecore::SumRows;
using timecore::SumStatus;

// The order is the index into every seven-row array, largest unit first, so years is 0 and seconds
// is 6.
enum Row : std::size_t { Years, Months, Weeks, Days, Hours, Minutes, Seconds };

struct Cell {
    Row row;
    bool ticked;
    std::u16string text;
};

// A later cell for the same row replaces an earlier one; rows not named keep RowAmount's default,
// which the cases rely on to add nothing.
std::array<RowAmount, kUnitCount> Rows(std::initializer_list<Cell> cells) {
    std::array<RowAmount, kUnitCount> rows;
    for (const Cell& cell : cells)
        rows[cell.row] = {cell.ticked, cell.text};
    return rows;
}

TEST(TimeToNumber, AddsUpTheTickedRows) {
    struct Case {
        const char* name;
        std::array<RowAmount, kUnitCount> rows;
        std::int32_t total;
    };
    // The units nest as 60, 60, 24, 7, 4 and 12, so a year is 29030400 seconds. All rows at their
    // limits give 928972800 + 26611200 + 30844800 + 518400 + 82800 + 3540 + 59 = 987033599, and 73
    // years give 2119219200, still below 2147483647.
    const Case cases[] = {
        {"years 1", Rows({{Years, true, u"1"}}), 29030400},
        {"days 1 and hours 1", Rows({{Days, true, u"1"}, {Hours, true, u"1"}}), 90000},
        {"hours typed but not ticked",
         Rows({{Hours, false, u"5"}, {Minutes, true, u"30"}, {Seconds, true, u"30"}}), 1830},
        {"an unticked row is not read", Rows({{Years, false, u"99"}, {Seconds, true, u"1"}}), 1},
        {"a ticked empty row adds nothing", Rows({{Years, true, u""}, {Seconds, true, u"5"}}), 5},
        {"every row at its limit",
         Rows({{Years, true, u"32"},
               {Months, true, u"11"},
               {Weeks, true, u"51"},
               {Days, true, u"6"},
               {Hours, true, u"23"},
               {Minutes, true, u"59"},
               {Seconds, true, u"59"}}),
         987033599},
        {"the most years that fit", Rows({{Years, true, u"73"}}), 2119219200},
        // The field check does not stop a conversion: an amount is used as typed.
        {"a negative amount", Rows({{Seconds, true, u"-5"}}), -5},
        {"a half goes to the even neighbour",
         Rows({{Minutes, true, u"1"}, {Seconds, true, u"2.5"}}), 62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const timecore::RowSum sum = SumRows(c.rows);
        EXPECT_EQ(sum.status, SumStatus::Converted);
        EXPECT_EQ(sum.total, c.total);
    }
}

TEST(TimeToNumber, ReportsWhatCannotBeAddedUp) {
    struct Case {
        const char* name;
        std::array<RowAmount, kUnitCount> rows;
        SumStatus status;
    };
    // A zero total counts as nothing to convert whatever was ticked, as with 60 - 60, or .5
    // rounding to 0. 74 years is 2148249600, and 73 years with 11 months and 51 weeks reaches
    // 2176675200; both are past 2147483647.
    const Case cases[] = {
        {"nothing ticked", Rows({{Years, false, u"1"}, {Seconds, false, u"1"}}),
         SumStatus::NothingToConvert},
        {"only empty amounts", Rows({{Years, true, u""}, {Days, true, u""}}),
         SumStatus::NothingToConvert},
        {"only zero", Rows({{Minutes, true, u"0"}}), SumStatus::NothingToConvert},
        {"half a second rounds to 0", Rows({{Seconds, true, u".5"}}), SumStatus::NothingToConvert},
        {"amounts that cancel out", Rows({{Minutes, true, u"1"}, {Seconds, true, u"-60"}}),
         SumStatus::NothingToConvert},
        {"years 74", Rows({{Years, true, u"74"}}), SumStatus::TooBig},
        {"years 99", Rows({{Years, true, u"99"}}), SumStatus::TooBig},
        {"past the range on a later row",
         Rows({{Years, true, u"73"}, {Months, true, u"11"}, {Weeks, true, u"51"}}),
         SumStatus::TooBig},
        {"beyond the double range", Rows({{Seconds, true, u"1e999"}}), SumStatus::TooBig},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SumRows(c.rows).status, c.status);
    }
}

TEST(TimeToNumber, ChecksAnAmountAgainstItsRowsRange) {
    struct Case {
        Row row;
        std::u16string text;
        bool outOfRange;
    };
    // The limits match the error messages: 1 up to 32, 11, 51, 6, 23, 59 and 59. Text that reads
    // as 0, such as "ab" or a blank, falls below the minimum.
    const Case cases[] = {
        {Years, u"", false}, // an empty box is not checked
        {Years, u"1", false},    {Years, u"32", false},     {Years, u"33", true},
        {Years, u"40", true},    {Months, u"11", false},    {Months, u"12", true},
        {Weeks, u"51", false},   {Weeks, u"52", true},      {Days, u"6", false},
        {Days, u"7", true},      {Hours, u"23", false},     {Hours, u"24", true},
        {Minutes, u"59", false}, {Minutes, u"60", true},    {Minutes, u"0", true},
        {Seconds, u"59", false}, {Seconds, u".5", true},    {Seconds, u"-1", true},
        {Seconds, u"ab", true}, // reads as 0
        {Seconds, u" ", true},   {Seconds, u"1e999", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " \"" +
                     std::string(c.text.begin(), c.text.end()) + "\"");
        EXPECT_EQ(AmountOutOfRange(c.row, c.text), c.outOfRange);
    }
}

} // namespace
