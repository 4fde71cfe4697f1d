#pragma once

// A rate history for the tests of the history dialog: two weeks of business days, the weekend
// between them without a rate.

#include "bank_rates/rate_reading.h"

// From Monday 30 November to Friday 11 December 2026. The lowest rate comes twice, on the 8th and
// the 9th; the highest is on the 3rd.
inline RateSeries twoWeeks() {
    return {{3.70f, QDate(2026, 11, 30)}, {3.71f, QDate(2026, 12, 1)}, {3.73f, QDate(2026, 12, 2)},
            {3.742f, QDate(2026, 12, 3)}, {3.69f, QDate(2026, 12, 4)}, {3.66f, QDate(2026, 12, 7)},
            {3.65f, QDate(2026, 12, 8)},  {3.65f, QDate(2026, 12, 9)}, {3.68f, QDate(2026, 12, 10)},
            {3.672f, QDate(2026, 12, 11)}};
}
