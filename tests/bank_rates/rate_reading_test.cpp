/*
 * Checks how saved rates are looked up and trimmed. RateInForce takes the last rate on or before a
 * day, but only inside a span whose rates are known. LatestOf keeps only the newest day unless it
 * is too old. Within keeps the days between two dates. kSeries holds three business days around
 * one weekend and feeds every test, either inside spans or wrapped as a reading.
 */
#include "bank_rates/rate_reading.h"

#include <gtest/gtest.h>

#include <QDate>

#include <optional>
#include <vector>

namespace {

// The Saturday after the span's last rate, as in the reader tests.
const QDate kToday(2026, 12, 12);

// Thursday 3, Friday 4 and Monday 7 December; no rate over the weekend.
const RateSeries kSeries = {{3.7f, {2026, 12, 3}}, {3.71f, {2026, 12, 4}}, {3.705f, {2026, 12, 7}}};

// A reading with the series and a default refusal.
RateReading reading(const RateSeries& series) {
    return {series, {}};
}

TEST(RateInForce, IsTheLastRatePublishedOnOrBeforeTheDayWithinTheSpanAskedFor) {
    // Asked for up to Thursday 10 December: nothing is known of the days after it.
    const SpanRates span{{2026, 12, 1}, {2026, 12, 10}, kSeries};
    struct Row {
        const char* name;
        QDate day;
        std::optional<QDate> published;
    };
    // A weekend day takes Friday's rate, and 10 December takes Monday 7's rate because it is still
    // inside the span. Days after the span end, or before its first rate, get nothing even when
    // rates exist.
    const Row rows[] = {
        {"a day with a rate", {2026, 12, 4}, QDate(2026, 12, 4)},
        {"the first day", {2026, 12, 3}, QDate(2026, 12, 3)},
        {"a Saturday", {2026, 12, 5}, QDate(2026, 12, 4)},
        {"a Sunday", {2026, 12, 6}, QDate(2026, 12, 4)},
        {"after the last rate, within the span", {2026, 12, 10}, QDate(2026, 12, 7)},
        {"the day after the span", {2026, 12, 11}, std::nullopt},
        {"years after the span", {2037, 1, 2}, std::nullopt},
        {"before the first rate", {2026, 12, 2}, std::nullopt},
        {"before the span", {2026, 11, 2}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<ReferenceRate> inForce = RateInForce(span, row.day);
        ASSERT_EQ(inForce.has_value(), row.published.has_value());
        if (!inForce)
            continue;
        EXPECT_EQ(inForce->day, *row.published);
        const auto same = [&](const ReferenceRate& r) { return r.day == *row.published; };
        // The rate must be the stored one for that published day, not just a rate from the right
        // date.
        EXPECT_EQ(inForce->rate, std::ranges::find_if(kSeries, same)->rate);
    }
    // A span with no rates knows no rate, even for a day inside it.
    EXPECT_FALSE(RateInForce({kToday.addDays(-100), kToday, {}}, kToday).has_value());
}

TEST(RateInForce, AmongSpansApartIsThatOfTheSpanHoldingTheDay) {
    // Rates kept of 1 to 4 December and of Monday 7 December alone: the weekend is not known.
    const std::vector<SpanRates> spans = {
        {{2026, 12, 1}, {2026, 12, 4}, {kSeries[0], kSeries[1]}},
        {{2026, 12, 7}, {2026, 12, 8}, {kSeries[2]}},
    };
    const struct {
        const char* name;
        QDate day;
        std::optional<QDate> published;
    } rows[] = {
        {"a day of the first span", {2026, 12, 4}, QDate(2026, 12, 4)},
        {"a day between the spans", {2026, 12, 5}, std::nullopt},
        {"a day without a rate in the second span", {2026, 12, 8}, QDate(2026, 12, 7)},
        {"a day after both", {2026, 12, 9}, std::nullopt},
        {"a day before both", {2026, 11, 30}, std::nullopt},
    };
    // 5 December falls between the spans and gets nothing, although 4 December's rate lies just
    // before it. 8 December is inside the second span and takes 7 December's rate.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<ReferenceRate> inForce = RateInForce(spans, row.day);
        ASSERT_EQ(inForce.has_value(), row.published.has_value());
        if (inForce) {
            EXPECT_EQ(inForce->day, *row.published);
        }
    }
    // A span starting on a day without a rate does not know the rate in force on it.
    EXPECT_FALSE(RateInForce(std::vector<SpanRates>{{{2026, 12, 5}, {2026, 12, 7}, {kSeries[2]}}},
                             QDate(2026, 12, 6))
                     .has_value());
}

// Monday 7 December is the newest day. It is still taken on 21 December, 14 days later, and
// refused on 22 December, 15 days later, as TooOld naming that day.
TEST(LatestOf, TakesTheLastDayUnlessItIsMoreThanTwoWeeksOld) {
    const RateReading latest = LatestOf(reading(kSeries), kToday);
    ASSERT_TRUE(latest.series.has_value());
    ASSERT_EQ(latest.series->size(), 1u);
    EXPECT_EQ(latest.series->front().day, QDate(2026, 12, 7));

    EXPECT_TRUE(LatestOf(reading(kSeries), QDate(2026, 12, 21)).series.has_value());
    const RateReading stale = LatestOf(reading(kSeries), QDate(2026, 12, 22));
    ASSERT_FALSE(stale.series.has_value());
    EXPECT_EQ(stale.refusal.reason, RateRefusal::Reason::TooOld);
    EXPECT_EQ(stale.refusal.day, QDate(2026, 12, 7));

    // A reading that is already refused passes through with its reason kept.
    const RateReading refused = RateReading::Refused(RateRefusal::Reason::InTheFuture, kToday);
    EXPECT_EQ(LatestOf(refused, kToday).refusal.reason, RateRefusal::Reason::InTheFuture);
}

TEST(Within, KeepsTheDaysOfTheSpan) {
    // Keeps 4 and 7 December: both ends are inclusive and the days in between have no rates.
    const RateReading within = Within(reading(kSeries), {2026, 12, 4}, {2026, 12, 10});
    ASSERT_TRUE(within.series.has_value());
    ASSERT_EQ(within.series->size(), 2u);
    EXPECT_EQ(within.series->front().day, QDate(2026, 12, 4));
    EXPECT_EQ(within.series->back().day, QDate(2026, 12, 7));

    // Keeping no day at all turns the reading into a NoRates refusal instead of an empty series.
    const RateReading weekend = Within(reading(kSeries), {2026, 12, 5}, {2026, 12, 6});
    ASSERT_FALSE(weekend.series.has_value());
    EXPECT_EQ(weekend.refusal.reason, RateRefusal::Reason::NoRates);
}

} // namespace
