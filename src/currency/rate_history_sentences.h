#pragma once

// The texts of the rate history, in the user's language. Days are written in the short form of
// the locale given (the interface language's: "12.12.2026" in Hebrew, "12/12/26" in English);
// rates with four decimals and '.', as every number of the program is written in every language.

#include "bank_rates/rate_reading.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <vector>

QString DayText(QDate day, const QLocale& language);
// "3.6720".
QString HistoryRateText(float rate);
// A rate beside the chart's axis, with as many decimals as its grid lines need.
QString AxisRateText(double rate, int decimals);

// "12.12.2026: 3.6720": a day of the chart, as the pointer and a screen reader give it.
QString PointText(const ReferenceRate& point, const QLocale& language);
// What the chart is, said while it holds no rates.
QString ChartName();
// "90 rates from 15.9.2026 to 11.12.2026: lowest 3.6012 on …, highest …, latest …". series is
// ascending by day and not empty.
QString SeriesSummary(const std::vector<ReferenceRate>& series, const QLocale& language);

// The values on the chart's marks: "Lowest 3.6012", "Highest 3.7420", "Latest 3.6720".
QString LowestText(float rate);
QString HighestText(float rate);
QString LatestText(float rate);
// The level line of the rate in use, "In use 3.6578"; with an arrow when it lies off the chart,
// above (side > 0) or below (side < 0).
QString InUseText(float rate, int side);
