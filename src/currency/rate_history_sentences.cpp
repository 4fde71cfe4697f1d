#include "currency/rate_history_sentences.h"

#include "currency/series_marks.h"

#include <QCoreApplication>

QString DayText(QDate day, const QLocale& language) {
    return language.toString(day, QLocale::ShortFormat);
}

QString HistoryRateText(float rate) {
    return QString::number(double(rate), 'f', 4);
}

QString AxisRateText(double rate, int decimals) {
    return QString::number(rate, 'f', decimals);
}

QString PointText(const ReferenceRate& point, const QLocale& language) {
    //: A day of the rate history and its rate in new shekels for one US dollar: "12.12.2026:
    //: 3.6720".
    return QCoreApplication::translate("RateHistory", "%1: %2")
        .arg(DayText(point.day, language), HistoryRateText(point.rate));
}

QString ChartName() {
    return QCoreApplication::translate("RateHistory", "Rates over time");
}

QString SeriesSummary(const std::vector<ReferenceRate>& series, const QLocale& language) {
    const SeriesMarks marks = MarksOf(series);
    const auto rate = [&](std::size_t index) { return HistoryRateText(series[index].rate); };
    const auto day = [&](std::size_t index) { return DayText(series[index].day, language); };
    //: %n rates of the days from %1 to %2, in new shekels for one US dollar; then the lowest rate
    //: and its day, the highest and its day, the latest and its day.
    return QCoreApplication::translate(
               "RateHistory",
               "%n rate(s) from %1 to %2: lowest %3 on %4, highest %5 on %6, latest %7 on %8.",
               nullptr, int(series.size()))
        .arg(DayText(series.front().day, language), DayText(series.back().day, language),
             rate(marks.lowest), day(marks.lowest), rate(marks.highest), day(marks.highest),
             rate(marks.latest), day(marks.latest));
}

QString LowestText(float rate) {
    //: The lowest rate of the chart, marked on it.
    return QCoreApplication::translate("RateHistory", "Lowest %1").arg(HistoryRateText(rate));
}

QString HighestText(float rate) {
    //: The highest rate of the chart, marked on it.
    return QCoreApplication::translate("RateHistory", "Highest %1").arg(HistoryRateText(rate));
}

QString LatestText(float rate) {
    //: The latest rate of the chart, marked on it.
    return QCoreApplication::translate("RateHistory", "Latest %1").arg(HistoryRateText(rate));
}

QString InUseText(float rate, int side) {
    const QString text = HistoryRateText(rate);
    if (side > 0)
        //: The rate in use, above every rate of the chart.
        return QCoreApplication::translate("RateHistory", "In use %1 \u2191").arg(text);
    if (side < 0)
        //: The rate in use, below every rate of the chart.
        return QCoreApplication::translate("RateHistory", "In use %1 \u2193").arg(text);
    //: The rate in use, drawn as a level line across the chart.
    return QCoreApplication::translate("RateHistory", "In use %1").arg(text);
}
