/*
 * Checks the error texts the window shows, built from an error number and the amount as typed.
 * Numbers 0 to 6 name a unit row from years to seconds and quote the amount with that row's range.
 * Numbers 7 and 8 are general errors and leave the amount out. A total beyond range has its own
 * message, with no amount.
 */
#include "narrow.h"
#include "time/time_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The largest amount quoted for each row is one below the next larger unit, 32 for years. The
// amount is inserted unchanged, so "0" and ".5" appear exactly as typed.
TEST(TimeMessages, BuildEveryErrorOfTheWindow) {
    struct Row {
        int errNum;
        std::u16string amount;
        std::u16string message;
    };
    const Row rows[] = {
        {0, u"40",
         u"Error!\r\n\r\nThe number 40 is too big/small.The maximum nuber of years is 32.\r\n"
         u"The minimum is 1"},
        {1, u"12",
         u"Error!\r\n\r\nThe number 12 is too big/small.The maximum nuber of months is 11.\r\n"
         u"The minimum is 1"},
        {2, u"52",
         u"Error!\r\n\r\nThe number 52 is too big/small.The maximum nuber of weeks is 51.\r\n"
         u"The minimum is 1"},
        {3, u"7",
         u"Error!\r\n\r\nThe number 7 is too big/small.The maximum nuber of days is 6.\r\n"
         u"The minimum is 1"},
        {4, u"24",
         u"Error!\r\n\r\nThe number 24 is too big/small.The maximum nuber of hours is 23.\r\n"
         u"The minimum is 1"},
        {5, u"0",
         u"Error!\r\n\r\nThe number 0 is too big/small.The maximum nuber of minutes is 59.\r\n"
         u"The minimum is 1"},
        {6, u".5",
         u"Error!\r\n\r\nThe number .5 is too big/small.The maximum nuber of seconds is 59.\r\n"
         u"The minimum is 1"},
        // Errors without a row leave the amount out.
        {7, u"40",
         u"Error!\r\n\r\nYou have to enter a value to convert\r\n"
         u"or the value you have entered is invalid"},
        {8, u"40", u"Error!\r\n\r\nYou must select the fields you want to convert"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("error " + std::to_string(row.errNum));
        EXPECT_EQ(Narrow(timecore::ErrsMessage(row.errNum, row.amount)), Narrow(row.message));
    }
}

TEST(TimeMessages, ATotalTooBigIsReportedLikeTheOtherErrors) {
    EXPECT_EQ(Narrow(timecore::TotalTooBigMessage()),
              "Error!\r\n\r\nThe total is too big to convert.");
}

} // namespace
