#pragma once

// The properties every series a bank's reader takes must have, for the readers' fuzz targets.

#include "bank_rates/rate_reading.h"
#include "fuzz/fuzz_input.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace fuzz {

// Not empty; every rate inside the sane band, of a day that has come; days ascending, each once.
inline void RequireSeries(const RateSeries& series, QDate today) {
    Require(!series.empty(), "a series taken holds a rate");
    for (const ReferenceRate& rate : series) {
        Require(std::isfinite(rate.rate) && rate.rate >= 0.1f && rate.rate <= 100.0f,
                "a rate taken lies between 0.1 and 100 shekels per dollar");
        Require(rate.day.isValid() && rate.day <= today, "a rate taken is of a day that came");
    }
    Require(std::ranges::adjacent_find(series,
                                       [](const ReferenceRate& a, const ReferenceRate& b) {
                                           return a.day >= b.day;
                                       }) == series.end(),
            "the days of a series ascend, each once");
}

inline bool SameSeries(const RateSeries& a, const RateSeries& b) {
    return std::ranges::equal(a, b, [](const ReferenceRate& x, const ReferenceRate& y) {
        return x.rate == y.rate && x.day == y.day;
    });
}

} // namespace fuzz
