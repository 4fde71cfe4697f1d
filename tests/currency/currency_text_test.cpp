#include "currency/currency_text.h"
#include "narrow.h"

#include "numeric/numeric_error.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using currency::ConversionSentence;
using currency::Direction;
using currency::FixSuffix;
using currency::RateCaption;
using numeric::NumericError;
using numeric::NumericErrorKind;

TEST(RateCaption, ShowsTheRateAsSingleText) {
    struct Row {
        float rate;
        std::u16string caption;
    };
    const Row rows[] = {
        {4.21f, u"Current currency: 1 $USD = 4.21 \u20AANis"},
        {0.0f, u"Current currency: 1 $USD = 0 \u20AANis"},
        {12345678.0f, u"Current currency: 1 $USD = 1.234568E+07 \u20AANis"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Narrow(row.caption));
        EXPECT_EQ(RateCaption(row.rate), row.caption);
    }
}

TEST(FixSuffix, ReplacesOnlyAMatchingEnd) {
    struct Row {
        std::u16string caption;
        std::u16string fixed;
    };
    const Row rows[] = {
        {u"= 421. $USD", u"= 421 $USD"},
        {u". $USD", u" $USD"},
        {u"$USD", u"$USD"}, // shorter than the tail
        {u"a. $USD b", u"a. $USD b"},
        {u"= 4.21 $USD", u"= 4.21 $USD"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Narrow(row.caption));
        std::u16string caption = row.caption;
        FixSuffix(caption, u". $USD", u" $USD");
        EXPECT_EQ(caption, row.fixed);
    }
}

TEST(ConversionSentence, RepairsTheFormattedNumber) {
    struct Row {
        Direction direction;
        float rate;
        std::u16string amount;
        std::u16string sentence;
    };
    const Row rows[] = {
        {Direction::DollarsToShekels, 3.8f, u"2.5", u"Converted value: 2.5 $USD = 9.5 \u20AANis"},
        {Direction::DollarsToShekels, 4.21f, u"-", u"Converted value: - $USD = 0 \u20AANis"},
        // The amount stands as typed, blanks and all, though it is read without them.
        {Direction::DollarsToShekels, 4.21f, u" 1 0 ",
         u"Converted value:  1 0  $USD = 42.1 \u20AANis"},
        // Rounds to zero: no "-" and no empty number.
        {Direction::DollarsToShekels, 4.21f, u"-.001",
         u"Converted value: -.001 $USD = 0 \u20AANis"},
        {Direction::DollarsToShekels, 0.0f, u"5", u"Converted value: 5 $USD = 0 \u20AANis"},
        {Direction::ShekelsToDollars, 4.21f, u"1000000",
         u"Converted value: 1000000 Nis = 237,529.69 $USD"},
        {Direction::ShekelsToDollars, 0.5f, u"-2", u"Converted value: -2 Nis = -4 $USD"},
        {Direction::ShekelsToDollars, 4.21f, u".", u"Converted value: . Nis = 0 $USD"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Narrow(row.sentence));
        EXPECT_EQ(ConversionSentence(row.amount, row.rate, row.direction), row.sentence);
    }
}

TEST(ConversionSentence, ThrowsWhatItCannotConvert) {
    struct Row {
        const char* name;
        Direction direction;
        float rate;
        std::u16string amount;
        NumericErrorKind kind;
    };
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
            ConversionSentence(row.amount, row.rate, row.direction);
            ADD_FAILURE() << "no NumericError thrown";
        } catch (const NumericError& error) {
            EXPECT_EQ(error.kind(), row.kind);
        }
    }
}

} // namespace
