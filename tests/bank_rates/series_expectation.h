#pragma once

// What the readers' tests expect of an answer read: a series, or a refusal.

#include "bank_rates/rate_reading.h"
#include "currencies/currency_list.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <QString>

#include <functional>
#include <string>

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

// The day of the answers of ExpectBand, before the readers' tests' today.
inline const QDate kBandDay(2026, 12, 10);

inline std::string IsoText(QDate day) {
    return day.toString(Qt::ISODate).toStdString();
}

// An answer read gives currency's rate at either end of its band, and refuses one just outside
// it. read gives the reading of an answer whose rate of kBandDay is shekels for one unit.
inline void ExpectBand(const Currency& currency,
                       const std::function<RateReading(const std::string& shekels)>& read) {
    const auto readValue = [&](double shekels) {
        return read(QString::number(shekels, 'f', QLocale::FloatingPointShortest).toStdString());
    };
    for (const double end : {currency.lowestRate, currency.highestRate})
        ExpectSeries(readValue(end), {{kBandDay, AsTypedRate(end)}});
    ExpectRefusal(readValue(currency.lowestRate / 2), RateRefusal::Reason::OutOfBand, kBandDay,
                  currency.lowestRate / 2);
    ExpectRefusal(readValue(currency.highestRate * 2), RateRefusal::Reason::OutOfBand, kBandDay,
                  currency.highestRate * 2);
}
