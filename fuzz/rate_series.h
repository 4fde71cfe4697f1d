#pragma once

// The properties every series a bank's reader takes must have, for the readers' fuzz targets.

#include "bank_rates/rate_reading.h"
#include "currencies/currency_list.h"
#include "fuzz/fuzz_input.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace fuzz {

// Not empty; every rate inside the currency's band, of a day that has come; days ascending, each
// once.
inline void RequireSeries(const RateSeries& series, QDate today, const Currency& currency) {
    Require(!series.empty(), "a series taken holds a rate");
    for (const ReferenceRate& rate : series) {
        Require(std::isfinite(rate.rate) && rate.rate >= static_cast<float>(currency.lowestRate) &&
                    rate.rate <= static_cast<float>(currency.highestRate),
                "a rate taken lies within its currency's band of shekels for one unit");
        Require(rate.day.isValid() && rate.day <= today, "a rate taken is of a day that came");
    }
    Require(std::ranges::adjacent_find(series,
                                       [](const ReferenceRate& a, const ReferenceRate& b) {
                                           return a.day >= b.day;
                                       }) == series.end(),
            "the days of a series ascend, each once");
}

// Each currency's reading of the answer, by read, is refused or a series as RequireSeries wants.
template <typename Read> void RequireEveryCurrency(Read read, QDate today) {
    for (const Currency& currency : Currencies())
        if (const RateReading reading = read(currency); reading.series)
            RequireSeries(*reading.series, today, currency);
}

inline bool SameSeries(const RateSeries& a, const RateSeries& b) {
    return std::ranges::equal(a, b, [](const ReferenceRate& x, const ReferenceRate& y) {
        return x.rate == y.rate && x.day == y.day;
    });
}

} // namespace fuzz
