#pragma once

// The history of history_series.h brought up to today, and the banks' answers that hold it, for
// the tests that fetch it from a local server.

#include "history_series.h"
#include "rate_file/rate_bank.h"

#include "bank_files.h"
#include "recorded_server.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

// A day as the English texts write it.
inline QString shownDay(QDate day) {
    return day.toString(Qt::ISODate);
}
inline std::string isoDay(QDate day) {
    return day.toString(Qt::ISODate).toStdString();
}

// The rates of twoWeeks() on the last ten weekdays before today, so that every answer is recent.
inline RateSeries recentRates() {
    RateSeries series = twoWeeks();
    QDate day = QDate::currentDate();
    for (auto point = series.rbegin(); point != series.rend(); ++point) {
        do
            day = day.addDays(-1);
        while (day.dayOfWeek() > 5);
        point->day = day;
    }
    return series;
}

inline std::string rateText(float rate) {
    return QString::number(double(rate), 'f', 3).toStdString();
}

// The bank's answer holding series: the Bank of Israel's CSV, or the European Central Bank's
// 90-day file, latest first, at one dollar to the euro.
inline QByteArray answerOf(RateBank bank, const RateSeries& series) {
    std::string body;
    if (bank == RateBank::BankOfIsrael) {
        std::vector<std::pair<std::string, std::string>> days;
        for (const ReferenceRate& point : series)
            days.emplace_back(isoDay(point.day), rateText(point.rate));
        body = boiAnswer(days);
    } else {
        std::vector<EcbDay> days;
        for (auto point = series.rbegin(); point != series.rend(); ++point)
            days.push_back({isoDay(point->day), "1", rateText(point->rate)});
        body = ecbFile(days);
    }
    return RecordedServer::answer(200, QByteArray::fromStdString(body));
}
