#pragma once

// The euro reference rates the European Central Bank publishes each working day, read into new
// shekels for one unit of a currency per day: ILS ÷ that currency's rate, both units for one euro
// (for the euro itself, the ILS rate alone).
//
// The answer is an XML document: a gesmes:Envelope (namespace http://www.gesmes.org/xml/2002-08-01)
// holding a Cube (namespace http://www.ecb.int/vocabulary/2002-08-01/eurofxref, as every Cube),
// which holds one Cube per day with a time attribute (YYYY-MM-DD), each holding one Cube per
// currency with currency and rate attributes, the rate being units of that currency for one euro.
// The daily file holds one day, the 90-day file one per business day, the latest first. The
// document is refused whole when it is not well formed, declares a DTD or refers to an entity,
// puts the envelope or a Cube in another namespace, gives a day twice or a currency twice in a
// day, lacks the currency or ILS on a day, gives either as anything but a plain positive decimal
// number (digits with at most one '.': no sign, no exponent), gives shekels for one unit outside
// the currency's band, or is dated after today. A currency the bank does not publish is never
// made up: lacking on every day, it refuses the document.

#include "bank_rates/rate_reading.h"
#include "currencies/currency_list.h"

#include <QByteArray>

RateReading ReadEcbRates(const QByteArray& answer, QDate today, const Currency& currency);
