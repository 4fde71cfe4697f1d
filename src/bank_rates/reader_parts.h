#pragma once

// What the banks' readers share: the forms a rate and a day must take, and the checks every
// series passes before it is taken.

#include "bank_rates/rate_reading.h"
#include "currencies/currency_list.h"

#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

namespace reader_parts {

// Digits with at most one '.' between digits, above zero and within the double range: the form
// the banks write, and nothing a looser reading could turn into a different number.
std::optional<double> PlainPositiveNumber(QStringView text);

// A day written YYYY-MM-DD, and a day that exists.
std::optional<QDate> IsoDay(QStringView text);

// Shekels for one unit of currency by day, in any order, into a reading: refused as NotARateFile
// when a day comes twice, InTheFuture for a day after today, OutOfBand for a rate outside the
// currency's band, NoRates when there is none; else the rates, as typed into Change, in ascending
// order of day.
RateReading SeriesOf(std::vector<std::pair<QDate, double>> perDay, QDate today,
                     const Currency& currency);

} // namespace reader_parts
