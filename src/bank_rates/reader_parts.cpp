/*
 * Checks the banks' readers share. PlainPositiveNumber and IsoDay turn one text field into a
 * number or a day, or nothing. SeriesOf takes a reader's already divided shekel rates by day
 * through duplicate, empty, future and band checks into a RateReading.
 */
#include "bank_rates/reader_parts.h"

#include "numeric/numeric_text.h"
#include "qt_text/qt_text.h"

#include <algorithm>
#include <cmath>

namespace reader_parts {

std::optional<double> PlainPositiveNumber(QStringView text) {
    bool point = false;
    bool digitBefore = false;
    bool digitAfter = false;
    for (const QChar c : text) {
        // A '.' counts only once and only after a digit: "3.5" passes, while ".5", "3.", "3.5.1",
        // "-3" and "1e3" are refused here or at the check below.
        if (c == QLatin1Char('.') && !point && digitBefore)
            point = true;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            (point ? digitAfter : digitBefore) = true;
        else
            return std::nullopt;
    }
    if (!digitBefore || (point && !digitAfter))
        return std::nullopt;
    // The form is checked first, so ReadNumber sees only digits and one point; its NumericError,
    // and a value of zero such as "0.00", give nothing.
    try {
        const double value = numeric::ReadNumber(toCoreText(text.toString()));
        if (value > 0)
            return value;
    } catch (const numeric::NumericError&) {
    }
    return std::nullopt;
}

std::optional<QDate> IsoDay(QStringView text) {
    // Exactly ten characters, as YYYY-MM-DD has; isValid then refuses a day that does not exist,
    // as a thirteenth month.
    if (text.size() != 10)
        return std::nullopt;
    const QDate day = QDate::fromString(text.toString(), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        return std::nullopt;
    return day;
}

RateReading SeriesOf(std::vector<std::pair<QDate, double>> perDay, QDate today,
                     const Currency& currency) {
    using Reason = RateRefusal::Reason;
    // Sorting puts a repeated day next to itself and the latest day last, so one adjacent_find and
    // one look at back() are enough. A repeated day is refused before emptiness, the future or the
    // band are looked at.
    std::ranges::sort(perDay, {}, &std::pair<QDate, double>::first);
    const auto twice = std::ranges::adjacent_find(
        perDay, [](const auto& a, const auto& b) { return a.first == b.first; });
    if (twice != perDay.end())
        return RateReading::Refused(Reason::NotARateFile);
    if (perDay.empty())
        return RateReading::Refused(Reason::NoRates);
    if (perDay.back().first > today)
        return RateReading::Refused(Reason::InTheFuture, perDay.back().first);
    RateSeries series;
    for (const auto& [day, rate] : perDay) {
        // isfinite catches an infinite quotient from a reader's division; the refusal carries the
        // rate before rounding.
        if (!std::isfinite(rate) || rate < currency.lowestRate || rate > currency.highestRate)
            return RateReading::Refused(Reason::OutOfBand, day, rate);
        series.push_back({AsTypedRate(rate), day});
    }
    return {std::move(series), {}};
}

} // namespace reader_parts
