/*
 * Narrows, looks up and rounds rates once a reader has made a RateReading. LatestOf and Within
 * pass a refusal through as it is and otherwise cut the series down. RateInForce finds the rate
 * standing on a day by a binary search over one span, or over the single span that holds the day.
 */
#include "bank_rates/rate_reading.h"

#include "numeric/numeric_text.h"

#include <algorithm>

RateReading LatestOf(const RateReading& reading, QDate today) {
    if (!reading.series)
        return reading;
    // The series is ascending and never empty when there, so back() is the latest; one 15 days
    // before today gives daysTo 15, above 14, and is refused, while 14 days passes.
    const ReferenceRate latest = reading.series->back();
    if (latest.day.daysTo(today) > kStalestLatestDays)
        return RateReading::Refused(RateRefusal::Reason::TooOld, latest.day);
    return {RateSeries{latest}, {}};
}

RateReading Within(const RateReading& reading, QDate from, QDate to) {
    if (!reading.series)
        return reading;
    RateSeries within;
    std::ranges::copy_if(
        *reading.series, std::back_inserter(within),
        [&](const ReferenceRate& rate) { return rate.day >= from && rate.day <= to; });
    if (within.empty())
        return RateReading::Refused(RateRefusal::Reason::NoRates);
    return {std::move(within), {}};
}

std::optional<ReferenceRate> RateInForce(const SpanRates& span, QDate day) {
    if (day > span.to)
        return std::nullopt;
    // The first rate published after day; the one before it is in force.
    const auto after = std::ranges::upper_bound(span.series, day, {}, &ReferenceRate::day);
    // With rates on a Monday and a Wednesday, a Tuesday gives upper_bound at Wednesday and so
    // Monday's rate; a day before the first rate gives begin(), and nothing.
    if (after == span.series.begin())
        return std::nullopt;
    return *std::prev(after);
}

std::optional<ReferenceRate> RateInForce(const std::vector<SpanRates>& spans, QDate day) {
    const auto holding = std::ranges::find_if(
        spans, [&](const SpanRates& span) { return span.from <= day && day <= span.to; });
    if (holding == spans.end())
        return std::nullopt;
    return RateInForce(*holding, day);
}

// Rounds through the shown text so the float equals what typing that text would give.
float AsTypedRate(double shekelsPerUnit) {
    return numeric::TextToSingle(numeric::SingleText(static_cast<float>(shekelsPerUnit)));
}
