#pragma once

// The Bank of Israel's representative rates of the US dollar, read from the SDMX-CSV answer of
// its statistics service into new shekels for one US dollar per day.
//
// The answer's first line names the columns; each further line is one observation. The columns
// SERIES_CODE, UNIT_MULT, TIME_PERIOD and OBS_VALUE are found by name, in any order and among
// any others; fields follow the CSV rules (a field in double quotes may hold commas, and "" is
// one quote). Only lines of the series RER_USD_ILS count. OBS_VALUE is shekels for 10^UNIT_MULT
// dollars (UNIT_MULT a whole number from 0 to 6), TIME_PERIOD the day as YYYY-MM-DD. A UTF-8
// byte order mark before the header and CRLF line ends are taken; an empty last line too.
//
// The answer is refused whole when a column is missing, a line has another number of fields or
// a quote left open, a day is in another form or given twice, a value is anything but a plain
// positive decimal number (digits with at most one '.'), a multiplier cannot be applied, shekels
// per dollar lie outside the band, a day is after today, or no rate of the series is there. The
// days come in any order and leave ascending.

#include "bank_rates/rate_reading.h"

#include <QByteArray>

RateReading ReadBoiRates(const QByteArray& answer, QDate today);
