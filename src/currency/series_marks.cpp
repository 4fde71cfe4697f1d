/*
 * Finds where a rate history was lowest and highest and its latest day, then folds those indices
 * into distinct marked days, each bearing every mark its index holds.
 */
#include "currency/series_marks.h"

#include <algorithm>

SeriesMarks MarksOf(const RateSeries& series) {
    SeriesMarks marks{0, 0, series.size() - 1};
    for (std::size_t i = 1; i < series.size(); ++i) {
        // With <= and >= a later equal rate takes the mark: rates 3, 1, 1 mark index 2 as lowest.
        if (series[i].rate <= series[marks.lowest].rate)
            marks.lowest = i;
        if (series[i].rate >= series[marks.highest].rate)
            marks.highest = i;
    }
    return marks;
}

std::vector<MarkedDay> MarkedDays(const RateSeries& series) {
    const SeriesMarks marks = MarksOf(series);
    std::vector<MarkedDay> days;
    for (const std::size_t index : {marks.latest, marks.highest, marks.lowest})
        if (std::none_of(days.begin(), days.end(),
                         [&](const MarkedDay& day) { return day.index == index; }))
            days.push_back(
                {index, index == marks.lowest, index == marks.highest, index == marks.latest});
    return days;
}
