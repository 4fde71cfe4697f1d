#include "currency/series_marks.h"

SeriesMarks MarksOf(const RateSeries& series) {
    SeriesMarks marks{0, 0, series.size() - 1};
    for (std::size_t i = 1; i < series.size(); ++i) {
        if (series[i].rate <= series[marks.lowest].rate)
            marks.lowest = i;
        if (series[i].rate >= series[marks.highest].rate)
            marks.highest = i;
    }
    return marks;
}
