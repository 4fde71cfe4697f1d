#include "currency/rate_history_sentences.h"

#include "currency/currency_names.h"
#include "currency/series_marks.h"
#include "frame/shown_text.h"
#include "frame/translations.h"
#include "numeric/numeric_text.h"
#include "qt_text/qt_text.h"

#include <QCoreApplication>

QString HistoryRateText(float rate) {
    // Four decimals, as the banks publish the rates, while they give four digits of the rate;
    // those of the yen or the Lebanese pound would be 0.0236 or 0.0000.
    if (rate >= 0.1f)
        return QString::number(double(rate), 'f', 4);
    return toQtText(numeric::SingleText(rate));
}

QString AxisRateText(double rate, int decimals) {
    return QString::number(rate, 'f', decimals);
}

QString PointText(const ReferenceRate& point) {
    //: A day of the rate history and its rate in new shekels for one unit of the currency:
    //: "12.12.2026: 3.6720".
    return QCoreApplication::translate("RateHistory", "%1: %2")
        .arg(ShortDateText(point.day), HistoryRateText(point.rate));
}

QString ChartName() {
    return QCoreApplication::translate("RateHistory", "Rates over time");
}

QString SeriesSummary(const RateSeries& series) {
    const SeriesMarks marks = MarksOf(series);
    const auto rate = [&](std::size_t index) { return HistoryRateText(series[index].rate); };
    const auto day = [&](std::size_t index) { return ShortDateText(series[index].day); };
    //: %n rates of the days from %1 to %2, in new shekels for one unit of the currency; then the
    //: lowest rate
    //: and its day, the highest and its day, the latest and its day.
    return QCoreApplication::translate(
               "RateHistory",
               "%n rate(s) from %1 to %2: lowest %3 on %4, highest %5 on %6, latest %7 on %8.",
               nullptr, int(series.size()))
        .arg(ShortDateText(series.front().day), ShortDateText(series.back().day),
             rate(marks.lowest), day(marks.lowest), rate(marks.highest), day(marks.highest),
             rate(marks.latest), day(marks.latest));
}

QString MarkText(const MarkedDay& mark, float rate) {
    const QString value = HistoryRateText(rate);
    // A day both lowest and highest is the only rate there is, or every rate is the same: it is
    // the latest too.
    if (mark.lowest && mark.highest)
        //: Every rate of the chart is the same (or there is only one), marked on its latest day.
        return QCoreApplication::translate("RateHistory", "Lowest, highest and latest %1")
            .arg(value);
    if (mark.lowest && mark.latest)
        //: The latest rate of the chart is also its lowest, marked on it.
        return QCoreApplication::translate("RateHistory", "Lowest and latest %1").arg(value);
    if (mark.highest && mark.latest)
        //: The latest rate of the chart is also its highest, marked on it.
        return QCoreApplication::translate("RateHistory", "Highest and latest %1").arg(value);
    if (mark.lowest)
        //: The lowest rate of the chart, marked on it.
        return QCoreApplication::translate("RateHistory", "Lowest %1").arg(value);
    if (mark.highest)
        //: The highest rate of the chart, marked on it.
        return QCoreApplication::translate("RateHistory", "Highest %1").arg(value);
    //: The latest rate of the chart, marked on it.
    return QCoreApplication::translate("RateHistory", "Latest %1").arg(value);
}

QString InUseText(float rate, int side) {
    const QString text = HistoryRateText(rate);
    if (side > 0)
        //: The rate in use, above every rate of the chart.
        return QCoreApplication::translate("RateHistory", "In use %1 ↑").arg(text);
    if (side < 0)
        //: The rate in use, below every rate of the chart.
        return QCoreApplication::translate("RateHistory", "In use %1 ↓").arg(text);
    //: The rate in use, drawn as a level line across the chart.
    return QCoreApplication::translate("RateHistory", "In use %1").arg(text);
}

QString ChosenRateText(const ReferenceRate& point, const Currency& currency) {
    //: %1 is a day, %2 the rate published for it: new shekels for one unit of the currency; %3
    //: the currency as a sentence writes it after an amount ("$USD", "€EUR").
    return QCoreApplication::translate("RateHistory", "Rate of %1: 1 %3 = %2 ₪Nis")
        .arg(ShortDateText(point.day), HistoryRateText(point.rate), CurrencyMark(currency));
}

QString NoRateText(QDate day, const ReferenceRate& inForce, const Currency& currency) {
    //: %1 is the day chosen and %2 its weekday, as "Sunday"; %3 is the last day before it with a
    //: rate, %4 that rate in new shekels for one unit of the currency; %5 the currency as a
    //: sentence writes it after an amount ("$USD", "€EUR").
    return QCoreApplication::translate("RateHistory",
                                       "No rate was published on %1, a %2; the rate of %3 is in "
                                       "force: 1 %5 = %4 ₪Nis.")
        .arg(ShortDateText(day), InterfaceLocale().dayName(day.dayOfWeek()),
             ShortDateText(inForce.day), HistoryRateText(inForce.rate), CurrencyMark(currency));
}

QString NoRateBeforeText(QDate day) {
    //: %1 is the day chosen.
    return QCoreApplication::translate("RateHistory", "No rate was published on or before %1.")
        .arg(ShortDateText(day));
}

QString NotFetchedYetText(QDate day) {
    //: %1 is the day chosen; neither its rate nor the rate in force on it has been fetched from
    //: the bank yet: the fetch is still running, or it failed.
    return QCoreApplication::translate("RateHistory", "The rate of %1 has not been fetched yet.")
        .arg(ShortDateText(day));
}

QString NotADayText(QDate example) {
    //: Said when the text typed in the Day field is not a whole day of the calendar (2026-02-30,
    //: or a day half typed); %1 is a day written as the field takes it.
    return QCoreApplication::translate("RateHistory", "That is not a day: type one as %1.")
        .arg(ShortDateText(example));
}

QString DayToComeText(QDate day) {
    //: Said when the day typed in the Day field is after today; %1 is that day.
    return QCoreApplication::translate("RateHistory", "%1 is a day still to come.")
        .arg(ShortDateText(day));
}

QString EarliestDayText(QDate first) {
    //: Said when the day typed in the Day field is before %1, the first day whose rate can be
    //: chosen.
    return QCoreApplication::translate("RateHistory", "The rates reach back only to %1.")
        .arg(ShortDateText(first));
}

QString FetchingRecentText(int days) {
    return QCoreApplication::translate("RateHistory", "Fetching the rates of the last %n day(s)…",
                                       nullptr, days);
}

QString FetchingUpToText(QDate day) {
    //: %1 is the day chosen; the rates of the days before it are fetched too.
    return QCoreApplication::translate("RateHistory", "Fetching the rates up to %1…")
        .arg(ShortDateText(day));
}

QString FetchingFromText(QDate from) {
    //: %1 is the first day whose rate is fetched; the rates kept of the days before it are drawn.
    return QCoreApplication::translate("RateHistory", "Fetching the rates from %1 on…")
        .arg(ShortDateText(from));
}

QString NotFetchedText(QDate from, const QString& problem) {
    //: Said when the rates from %1 on could not be fetched and the chart shows those kept from
    //: an earlier fetch; the sentence that says what went wrong follows on a line of its own.
    return QCoreApplication::translate("RateHistory",
                                       "Shown are the rates kept earlier; those from %1 on may be "
                                       "missing.")
               .arg(ShortDateText(from)) +
           QLatin1Char('\n') + problem;
}
