#pragma once

// The days a rate history marks: where its rate was lowest, where highest, and its latest.

#include "bank_rates/rate_reading.h"

#include <cstddef>
#include <vector>

struct SeriesMarks {
    std::size_t lowest;
    std::size_t highest;
    std::size_t latest;
};

// Indices into series, which is ascending by day and not empty. Of days sharing the lowest or the
// highest rate, the latest is marked: it is the one the user remembers.
SeriesMarks MarksOf(const RateSeries& series);

// A marked day and the marks it bears.
struct MarkedDay {
    std::size_t index;
    bool lowest;
    bool highest;
    bool latest;
};

// Each marked day once, the latest first, then the highest and the lowest: a day bearing two marks
// is one mark naming both, so that one value is not drawn twice at one point. series is not empty.
std::vector<MarkedDay> MarkedDays(const RateSeries& series);
