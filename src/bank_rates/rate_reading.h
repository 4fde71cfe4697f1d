#pragma once

// What a bank's answer is read into: the rates of the days it gives, or the reason it was refused.
// The readers (ecb_reader.h, boi_reader.h) are plain functions from an answer's bytes to a
// RateReading; the fetch (rate_fetch.h) turns a refusal into one sentence for the user.

#include <QDate>

#include <optional>
#include <vector>

struct ReferenceRate {
    // New shekels for one unit of the currency asked for (one yen, not the hundred the Bank of
    // Israel quotes), rounded as the rate the user would get by typing its shown text into Change,
    // so that the rate in use is the one CC.ini gives back at the next start.
    float rate;
    // The day the bank published it for.
    QDate day;
};

// Days in ascending order, each day once.
using RateSeries = std::vector<ReferenceRate>;

// The latest rate of a bank older than this is not today's: the bank's service has stopped.
constexpr int kStalestLatestDays = 14;

struct RateRefusal {
    enum class Reason {
        // Not the bank's document: another format, cut short, a value in another form, a day
        // twice, a currency twice in a day, a document type or entities. day names the row at
        // fault when its day could be read, else line (counted from 1) when there is one.
        NotARateFile,
        // Well formed and holding no rate at all, or none within the days asked for.
        NoRates,
        // The latest rate is of day, more than kStalestLatestDays before today.
        TooOld,
        // A rate is dated day, after today.
        InTheFuture,
        // The rate of day comes to rate shekels for one unit, outside the currency's band
        // (Currency::lowestRate to highestRate).
        OutOfBand,
    };
    Reason reason = Reason::NotARateFile;
    QDate day{};
    double rate = 0;
    qsizetype line = 0;
};

struct RateReading {
    // Never empty when there.
    std::optional<RateSeries> series;
    // Why there is no series; meaningless when there is one.
    RateRefusal refusal{};

    static RateReading Refused(RateRefusal::Reason reason, QDate day = {}, double rate = 0) {
        return {std::nullopt, {reason, day, rate}};
    }
    // Not a rate file, for the row that starts on line, whose day could not be read.
    static RateReading RefusedAtLine(qsizetype line) {
        return {std::nullopt, {RateRefusal::Reason::NotARateFile, {}, 0, line}};
    }
};

// The latest rate of reading alone, refused as TooOld when it is more than kStalestLatestDays
// before today. A refusal stays as it was.
RateReading LatestOf(const RateReading& reading, QDate today);

// The rates of reading from day from to day to, both included; NoRates when none lies there. A
// refusal stays as it was.
RateReading Within(const RateReading& reading, QDate from, QDate to);

// A bank's answer to a span of days: the span asked for, from and to (both included), and the
// rates published within it. A day of the span without a rate had none; of a day after it nothing
// is known, whatever the last rate of the span: a rate may have been published since.
struct SpanRates {
    QDate from;
    QDate to;
    RateSeries series;
};

// The rate in force on day: the one published for day, or for a day without one (a weekend, a
// holiday) the last one published before it, whose day says which. Nothing for a day after the
// span asked for, nor when the span has no rate on or before day.
std::optional<ReferenceRate> RateInForce(const SpanRates& span, QDate day);
// The rate in force on day among spans in ascending order of day, none touching another: that of
// the span holding day alone, as what was published between two spans is not known.
std::optional<ReferenceRate> RateInForce(const std::vector<SpanRates>& spans, QDate day);

// shekelsPerUnit rounded as the rate the user would get by typing its shown text into Change.
float AsTypedRate(double shekelsPerUnit);
