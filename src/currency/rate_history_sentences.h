#pragma once

// The texts of the rate history, in the user's language. Days are written as ShortDateText writes
// them ("12.12.2026" in Hebrew, "12/12/2026" in English), rates with four decimals and '.', as
// every number of the program is written in every language; a rate below 0.1 as the currency
// window writes it, with its digits ("0.0236", "0.00004", not "0.0000"). The currency is named as
// the currency window's sentences name it ("1 €EUR", "1 CHF").

#include "bank_rates/rate_reading.h"
#include "currencies/currency_list.h"
#include "currency/series_marks.h"

#include <QDate>
#include <QString>

// "3.6720", "0.0236".
QString HistoryRateText(float rate);
// A rate beside the chart's axis, with as many decimals as its grid lines need.
QString AxisRateText(double rate, int decimals);

// "12.12.2026: 3.6720": a day of the chart, as the pointer and a screen reader give it.
QString PointText(const ReferenceRate& point);
// What the chart is, said while it holds no rates.
QString ChartName();
// "90 rates from 15.9.2026 to 11.12.2026: lowest 3.6012 on …, highest …, latest …". series is
// not empty.
QString SeriesSummary(const RateSeries& series);

// The value on a mark of the chart, naming each mark the day bears: "Lowest 3.6012", "Highest
// 3.7420", "Latest 3.6720", "Highest and latest 3.7420".
QString MarkText(const MarkedDay& mark, float rate);
// The level line of the rate in use, "In use 3.6578"; with an arrow when it lies off the chart,
// above (side > 0) or below (side < 0).
QString InUseText(float rate, int side);

// The rate of a day that has one: "Rate of 11.12.2026: 1 $USD = 3.6720 ₪Nis".
QString ChosenRateText(const ReferenceRate& point, const Currency& currency = UsDollar());
// A day without a rate, and the rate in force on it: "No rate was published on 13.12.2026, a
// Sunday; the rate of 11.12.2026 is in force: 1 $USD = 3.6720 ₪Nis.", the weekday named in the
// interface's language.
QString NoRateText(QDate day, const ReferenceRate& inForce, const Currency& currency = UsDollar());
// A day before every rate known.
QString NoRateBeforeText(QDate day);
// A day whose rate in force, its own or one before it, has not been fetched.
QString NotFetchedYetText(QDate day);

// A day typed that is refused as it stands: text that is no whole day of the calendar (a day
// written as example is), a day still to come, a day before the first one a rate is kept of.
QString NotADayText(QDate example);
QString DayToComeText(QDate day);
QString EarliestDayText(QDate first);

// While the rates are fetched: those of the last days, or those up to a day chosen before them.
QString FetchingRecentText(int days);
QString FetchingUpToText(QDate day);
// While the rates from a day on are fetched, those kept before it drawn.
QString FetchingFromText(QDate from);
// The rates from a day on, asked for after those kept, could not be fetched, and problem, on a line
// of its own, says why: "Shown are the rates kept earlier; those from 5.12.2026 on may be
// missing.\nThe rates could not be fetched: …"
QString NotFetchedText(QDate from, const QString& problem);
