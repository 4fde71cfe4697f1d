#pragma once

// What the readers' tests expect of an answer read: a series, or a refusal.

#include "bank_rates/rate_reading.h"

#include <gtest/gtest.h>

#include <QDate>

#include <utility>
#include <vector>

// Days and their rates, in the order the series gives them.
using Days = std::vector<std::pair<QDate, float>>;

// The reading holds a series of exactly these days and rates.
inline void ExpectSeries(const RateReading& reading, const Days& days) {
    ASSERT_TRUE(reading.series.has_value());
    ASSERT_EQ(reading.series->size(), days.size());
    for (std::size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ((*reading.series)[i].day, days[i].first);
        EXPECT_EQ((*reading.series)[i].rate, days[i].second);
    }
}

// The reading refused the answer for reason, naming day, rate and line.
inline void ExpectRefusal(const RateReading& reading, RateRefusal::Reason reason, QDate day,
                          double rate, qsizetype line = 0) {
    ASSERT_FALSE(reading.series.has_value());
    EXPECT_EQ(reading.refusal.reason, reason);
    EXPECT_EQ(reading.refusal.day, day);
    EXPECT_DOUBLE_EQ(reading.refusal.rate, rate);
    EXPECT_EQ(reading.refusal.line, line);
}
