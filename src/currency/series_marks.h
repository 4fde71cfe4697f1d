#pragma once

// The days a rate history marks: where its rate was lowest, where highest, and its latest.

#include "bank_rates/rate_reading.h"

#include <cstddef>

struct SeriesMarks {
    std::size_t lowest;
    std::size_t highest;
    std::size_t latest;
};

// Indices into series, which is ascending by day and not empty. Of days sharing the lowest or the
// highest rate, the latest is marked: it is the one the user remembers.
SeriesMarks MarksOf(const RateSeries& series);
