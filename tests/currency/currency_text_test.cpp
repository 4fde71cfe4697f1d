/*
 * Checks ConvertedAmount in two ways: the formatted text it returns for an amount as typed at a
 * given rate and direction, and the NumericError kind it throws when it cannot convert. The
 * expected results match the numbers that the sentences test expects inside whole sentences. A
 * failure here therefore points at the number, not at the wording around it.
 */
#include "currency/currency_text.h"
#include "narrow.h"

#include "numeric/numeric_error.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using currency::ConvertedAmount;
using currency::Direction;
using numeric::NumericError;
using numeric::NumericErrorKind;

TEST(ConvertedAmount, RepairsTheFormattedNumber) {
    struct Row {
        Direction direction;
        float rate;
        std::u16string amount;
        std::u16string converted;
    };
    // Worked values: 2.5 × 3.8 = 9.5; ' 1 0 ' reads as 10, giving 42.1; 1000000 / 4.21 rounds to
    // 237,529.69; -2 / 0.5 = -4; a lone '-' or '.' gives 0.
    const Row rows[] = {
        {Direction::DollarsToShekels, 3.8f, u"2.5", u"9.5"},
        {Direction::DollarsToShekels, 4.21f, u"-", u"0"},
        {Direction::DollarsToShekels, 4.21f, u" 1 0 ", u"42.1"},
        // Rounds to zero: no "-" and no empty number.
        {Direction::DollarsToShekels, 4.21f, u"-.001", u"0"},
        {Direction::DollarsToShekels, 0.0f, u"5", u"0"},
        {Direction::ShekelsToDollars, 4.21f, u"1000000", u"237,529.69"},
        {Direction::ShekelsToDollars, 0.5f, u"-2", u"-4"},
        {Direction::ShekelsToDollars, 4.21f, u".", u"0"},
    };
    for (const Row& row : rows) {
        // The rows have no names, so each failure is tagged with the amount, narrowed for
        // printing.
        SCOPED_TRACE(Narrow(row.amount));
        EXPECT_EQ(ConvertedAmount(row.amount, row.rate, row.direction), row.converted);
    }
}

TEST(ConvertedAmount, ThrowsWhatItCannotConvert) {
    struct Row {
        const char* name;
        Direction direction;
        float rate;
        std::u16string amount;
        NumericErrorKind kind;
    };
    // Dividing by a zero rate fails even for 0 shekels. 1 followed by 400 zeros is about 1e400,
    // past the largest double. 308 nines, about 1e308, fits, but times 4.21 or divided by 0.0001
    // it goes past that limit.
    const Row rows[] = {
        {"shekels at a rate of 0", Direction::ShekelsToDollars, 0.0f, u"1",
         NumericErrorKind::DivisionByZero},
        {"zero shekels at a rate of 0", Direction::ShekelsToDollars, 0.0f, u"0",
         NumericErrorKind::DivisionByZero},
        {"an amount beyond the double range", Direction::DollarsToShekels, 4.21f,
         u"1" + std::u16string(400, u'0'), NumericErrorKind::Overflow},
        // About 1e308 is within the range; what it converts to is not.
        {"308 nines in dollars", Direction::DollarsToShekels, 4.21f, std::u16string(308, u'9'),
         NumericErrorKind::Overflow},
        {"308 nines in shekels at a tiny rate", Direction::ShekelsToDollars, 0.0001f,
         std::u16string(308, u'9'), NumericErrorKind::Overflow},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            ConvertedAmount(row.amount, row.rate, row.direction);
            // Reached only when the call returned normally; an exception other than NumericError
            // escapes the loop and fails the test.
            ADD_FAILURE() << "no NumericError thrown";
        } catch (const NumericError& error) {
            EXPECT_EQ(error.kind(), row.kind);
        }
    }
}

} // namespace
