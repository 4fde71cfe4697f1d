#pragma once

// The Bank of Israel's representative rates of one currency, read from the SDMX-CSV answer of its
// statistics service into new shekels for one unit of that currency per day.
//
// The answer is CSV as RFC 4180 has it: a field in double quotes may hold commas and line ends,
// and "" is one quote; records end with CRLF or LF; a UTF-8 byte order mark before the header is
// taken, and empty lines anywhere are left out. The first record names the columns, each once;
// each further one is an observation. The columns SERIES_CODE, UNIT_MULT, TIME_PERIOD and
// OBS_VALUE are found by name, in any order and among any others. Only records of the currency's
// series count, RER_<code>_ILS (RER_USD_ILS, RER_JPY_ILS), whatever other series come between
// them. OBS_VALUE is shekels for 10^UNIT_MULT units (UNIT_MULT a whole number from 0 to 6: the
// yen is quoted for 100), TIME_PERIOD the day as YYYY-MM-DD; an empty OBS_VALUE, as SDMX writes a
// day without an observation, gives no rate that day.
//
// The answer is refused whole when a column is missing or named twice, a record has another
// number of fields or a quote left open or stray, a day is in another form or given twice, a value
// is anything but a plain positive decimal number (digits with at most one '.'), a multiplier
// cannot be applied, shekels for one unit lie outside the currency's band, a day is after today,
// or no rate of the series is there. A refusal for one record names its day, or the line it starts
// on when its day cannot be read. The days come in any order and leave ascending.

#include "bank_rates/rate_reading.h"
#include "currencies/currency_list.h"

#include <QByteArray>
#include <QString>

RateReading ReadBoiRates(const QByteArray& answer, QDate today, const Currency& currency);

// The bank's name of the currency's series of representative rates: RER_USD_ILS for the dollar.
QString BoiSeries(const Currency& currency);
