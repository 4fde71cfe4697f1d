/*
 * Google Test checks of ReadBoiRates, which turns the bank's CSV answer into one currency's shekel
 * rates by day, or into a refusal with its reason. read and good fix the day taken as today, the
 * dollar, and a one-row answer that many cases alter with replaced or substr. Each test walks a
 * table of named rows under SCOPED_TRACE and hands the reading to ExpectSeries, ExpectRefusal or
 * ExpectBand, which do the comparing. The cases cover column order and quoting, line ends and
 * empty lines, scaling by UNIT_MULT, picking one series out of several, the dollar's accepted
 * range, future days and malformed input.
 */
#include "bank_rates/boi_reader.h"

#include "bank_files.h"
#include "series_expectation.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>

#include <utility>
#include <vector>

namespace {

// A Saturday: no rate is published on it or on the Friday before.
const QDate kToday(2026, 12, 12);

using Reason = RateRefusal::Reason;

// Fixes today and the currency, so each row differs only in the answer text.
RateReading read(const std::string& answer) {
    return ReadBoiRates(QByteArray::fromStdString(answer), kToday, UsDollar());
}

// A well-formed answer with one dollar row on the Thursday; most altered answers below start from
// it.
std::string good() {
    return boiAnswer({{"2026-12-10", "3.672"}});
}

TEST(ReadBoiRates, GivesShekelsPerDollarByDay) {
    struct Row {
        const char* name;
        std::string answer;
        Days days;
    };
    const QDate thursday(2026, 12, 10);
    // Each row pairs an answer with the days and rates expected, listed from earliest to latest
    // whatever order the answer gives them, and including today itself.
    const Row rows[] = {
        {"the bank's answer", good(), {{thursday, 3.672f}}},
        {"a span over a weekend",
         boiAnswer({{"2026-12-03", "3.7"}, {"2026-12-04", "3.71"}, {"2026-12-07", "3.705"}}),
         {{{2026, 12, 3}, 3.7f}, {{2026, 12, 4}, 3.71f}, {{2026, 12, 7}, 3.705f}}},
        // Days without a rate are simply not there: the holiday's rate is the day's before.
        {"a holiday gap",
         boiAnswer({{"2026-09-10", "3.6"}, {"2026-09-14", "3.61"}}),
         {{{2026, 9, 10}, 3.6f}, {{2026, 9, 14}, 3.61f}}},
        {"days from the latest back",
         boiAnswer({{"2026-12-10", "3.672"}, {"2026-12-09", "3.66"}}),
         {{{2026, 12, 9}, 3.66f}, {thursday, 3.672f}}},
        {"dated today", boiAnswer({{"2026-12-12", "3.672"}}), {{kToday, 3.672f}}},
        {"columns in another order",
         "OBS_VALUE,TIME_PERIOD,SERIES_CODE,UNIT_MULT\n3.672,2026-12-10,RER_USD_ILS,0\n",
         {{thursday, 3.672f}}},
        {"only the columns that count",
         "SERIES_CODE,UNIT_MULT,TIME_PERIOD,OBS_VALUE\nRER_USD_ILS,0,2026-12-10,3.672\n",
         {{thursday, 3.672f}}},
        {"other series left out",
         kBoiHeader + boiLine("2026-12-10", "4.01", "0", "RER_EUR_ILS") +
             boiLine("2026-12-10", "3.672") + boiLine("2026-12-09", "4.5", "0", "RER_GBP_ILS"),
         {{thursday, 3.672f}}},
        {"quoted fields, a comma and a quote inside one",
         "\"SERIES_CODE\",\"UNIT_MULT\",\"COMMENTS\",\"TIME_PERIOD\",\"OBS_VALUE\"\n"
         "\"RER_USD_ILS\",\"0\",\"a \"\"late\"\", revised rate\",\"2026-12-10\",\"3.672\"\n",
         {{thursday, 3.672f}}},
        {"line ends CRLF and a byte order mark",
         "\xEF\xBB\xBF" + replaced(good(), "\n", "\r\n"),
         {{thursday, 3.672f}}},
        {"no line end after the last line",
         good().substr(0, good().size() - 1),
         {{thursday, 3.672f}}},
        // Shekels for 100 dollars.
        {"a multiplier of 2",
         kBoiHeader + boiLine("2026-12-10", "367.2", "2"),
         {{thursday, 3.672f}}},
        {"whole shekels", boiAnswer({{"2026-12-10", "4"}}), {{thursday, 4.0f}}},
        {"at the band's ends",
         boiAnswer({{"2026-12-09", "0.1"}, {"2026-12-10", "100"}}),
         {{{2026, 12, 9}, 0.1f}, {thursday, 100.0f}}},
        // What CSV writers other than the bank's own documentation leave: empty lines anywhere.
        {"two line ends at the end", good() + "\n", {{thursday, 3.672f}}},
        {"two CRLF at the end",
         "\xEF\xBB\xBF" + replaced(good() + "\n", "\n", "\r\n"),
         {{thursday, 3.672f}}},
        {"empty lines before the header and between rows",
         "\n" + kBoiHeader + "\n" + boiLine("2026-12-09", "3.66") + "\r\n\n" +
             boiLine("2026-12-10", "3.672"),
         {{{2026, 12, 9}, 3.66f}, {thursday, 3.672f}}},
        {"a line break inside a quoted comment",
         replaced(good(), ",0,,", ",0,\"revised\nafter the close,\r\nonce\","),
         {{thursday, 3.672f}}},
        // SDMX writes a day without an observation with an empty value: that day has no rate.
        {"an empty OBS_VALUE among days",
         boiAnswer({{"2026-12-08", "3.65"}, {"2026-12-09", ""}, {"2026-12-10", "3.672"}}),
         {{{2026, 12, 8}, 3.65f}, {thursday, 3.672f}}},
        {"a quoted empty OBS_VALUE",
         boiAnswer({{"2026-12-09", "\"\""}, {"2026-12-10", "3.672"}}),
         {{thursday, 3.672f}}},
    };
    // Worked example for the multiplier row: a UNIT_MULT of 2 divides by ten to the power 2, so
    // 367.2 gives 3.672 shekels per dollar. The band row shows that 0.1 and 100 themselves are
    // accepted.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectSeries(read(row.answer), row.days);
    }
}

// The bank answers with several series at once, their days interleaved: each currency reads its
// own, in shekels for one unit whatever the unit the bank quotes.
TEST(ReadBoiRates, ReadsTheSeriesOfTheCurrencyAskedFor) {
    // Eight interleaved rows over two days: the dollar, yen, euro and an unknown code on both
    // days, and an LBP row on the second day only.
    const std::string answer = kBoiHeader + boiLine("2026-12-09", "3.66") +
                               boiLine("2026-12-09", "2.3617", "2", "RER_JPY_ILS") +
                               boiLine("2026-12-09", "4.01", "0", "RER_EUR_ILS") +
                               boiLine("2026-12-09", "999", "0", "RER_XYZ_ILS") +
                               boiLine("2026-12-10", "3.672") +
                               boiLine("2026-12-10", "2.3591", "2", "RER_JPY_ILS") +
                               boiLine("2026-12-10", "4.1", "5", "RER_LBP_ILS") +
                               boiLine("2026-12-10", "4.02", "0", "RER_EUR_ILS");
    struct Row {
        const char* code;
        Days days;
    };
    const QDate wednesday(2026, 12, 9);
    const QDate thursday(2026, 12, 10);
    // Rates come out divided by ten to the power of UNIT_MULT: yen 2.3617 at multiplier 2 gives
    // 0.023617, and LBP 4.1 at multiplier 5 gives 0.000041.
    const Row rows[] = {
        {"USD", {{wednesday, 3.66f}, {thursday, 3.672f}}},
        // Quoted for 100 yen.
        {"JPY", {{wednesday, 0.023617f}, {thursday, 0.023591f}}},
        {"EUR", {{wednesday, 4.01f}, {thursday, 4.02f}}},
        {"LBP", {{thursday, 0.000041f}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        ExpectSeries(ReadBoiRates(QByteArray::fromStdString(answer), kToday, *CurrencyOf(row.code)),
                     row.days);
    }
    // GBP has no rows in this answer, so the reading is NoRates, with no day, no rate and no line.
    ExpectRefusal(ReadBoiRates(QByteArray::fromStdString(answer), kToday, *CurrencyOf("GBP")),
                  Reason::NoRates, {}, 0);
}

TEST(ReadBoiRates, KeepsEachCurrencyToItsBand) {
    // For every currency, builds a one-row answer in that currency's own series on kBandDay at
    // multiplier 0, and lets ExpectBand feed it shekel values of its own choosing.
    for (const Currency& currency : Currencies()) {
        const std::string series = BoiSeries(currency).toStdString();
        SCOPED_TRACE(series);
        ExpectBand(currency, [&](const std::string& shekels) {
            return ReadBoiRates(QByteArray::fromStdString(
                                    kBoiHeader + boiLine(IsoText(kBandDay), shekels, "0", series)),
                                kToday, currency);
        });
    }
}

TEST(ReadBoiRates, RefusesTheWholeAnswerAndSaysWhy) {
    struct Row {
        const char* name;
        std::string answer;
        Reason reason;
        // Day, rate and line default to empty and zero, so a row names only what the refusal is
        // expected to report.
        QDate day = {};
        double rate = 0;
        qsizetype line = 0;
    };
    const std::string header = kBoiHeader;
    const QDate thursday(2026, 12, 10);
    // A row whose day reads is named by its day; any other by the line it starts on.
    const auto dayAtFault = [&](const char* name, const std::string& answer) {
        return Row{name, answer, Reason::NotARateFile, thursday};
    };
    const auto lineAtFault = [](const char* name, const std::string& answer, qsizetype line) {
        return Row{name, answer, Reason::NotARateFile, {}, 0, line};
    };
    const Row rows[] = {
        {"SERIES_CODE missing", replaced(good(), "SERIES_CODE", "SERIES"), Reason::NotARateFile},
        {"UNIT_MULT missing", replaced(good(), "UNIT_MULT", "UNIT"), Reason::NotARateFile},
        {"TIME_PERIOD missing", replaced(good(), "TIME_PERIOD", "PERIOD"), Reason::NotARateFile},
        {"OBS_VALUE missing", replaced(good(), "OBS_VALUE", "VALUE"), Reason::NotARateFile},
        // Which of the two the bank meant cannot be told.
        {"OBS_VALUE named twice", replaced(good(), "COMMENTS", "OBS_VALUE"), Reason::NotARateFile},
        {"another column named twice", replaced(good(), "COMMENTS", "FREQ"), Reason::NotARateFile},
        lineAtFault("a comma decimal", boiAnswer({{"2026-12-10", "3,672"}}), 2),
        dayAtFault("a quoted comma decimal", boiAnswer({{"2026-12-10", "\"3,672\""}})),
        {"a day twice", boiAnswer({{"2026-12-10", "3.672"}, {"2026-12-10", "3.672"}}),
         Reason::NotARateFile},
        lineAtFault("a day in another form", boiAnswer({{"10/12/2026", "3.672"}}), 2),
        lineAtFault("a day with a time", boiAnswer({{"2026-12-10T00:00", "3.672"}}), 2),
        lineAtFault("a month, not a day", boiAnswer({{"2026-12", "3.672"}}), 2),
        lineAtFault("no such day", boiAnswer({{"2026-02-30", "3.672"}}), 2),
        // Empty lines and a quoted line break count as the lines they are.
        lineAtFault("an empty day after empty lines and a comment of two lines",
                    "\n" + header + "\r\n" +
                        replaced(boiLine("2026-12-09", "3.66"), ",0,,", ",0,\"a\nb\",") +
                        boiLine("", "3.672"),
                    6),
        dayAtFault("a sign", boiAnswer({{"2026-12-10", "+3.672"}})),
        dayAtFault("an exponent", boiAnswer({{"2026-12-10", "3.672e0"}})),
        dayAtFault("a rate of 0", boiAnswer({{"2026-12-10", "0"}})),
        dayAtFault("a rate of NaN", boiAnswer({{"2026-12-10", "NaN"}})),
        dayAtFault("blanks around", boiAnswer({{"2026-12-10", " 3.672"}})),
        dayAtFault("a number beyond any double",
                   boiAnswer({{"2026-12-10", std::string(400, '9')}})),
        dayAtFault("a multiplier it cannot apply", header + boiLine("2026-12-10", "3672", "3.5")),
        dayAtFault("a negative multiplier", header + boiLine("2026-12-10", "0.3672", "-1")),
        dayAtFault("a huge multiplier", header + boiLine("2026-12-10", "3.672", "400")),
        dayAtFault("one bad row among good ones",
                   boiAnswer({{"2026-12-09", "3.66"}, {"2026-12-10", "abc"}})),
        lineAtFault("a line short of a field", good() + "RER_USD_ILS,D,USD\n", 3),
        lineAtFault("a line with a field more", replaced(good(), ",YP\n", ",YP,more\n"), 2),
        lineAtFault("a quote left open", replaced(good(), ",3.672,", ",\"3.672,"), 2),
        lineAtFault("a stray quote", replaced(good(), ",3.672,", ",3.6\"72,"), 2),
        lineAtFault("text after a closing quote", replaced(good(), ",3.672,", ",\"3.6\"72,"), 2),
        lineAtFault("truncated in its line", good().substr(0, good().size() - 10), 2),
        {"an HTML page",
         "<!DOCTYPE html>\n<html><head><title>Service unavailable</title></head></html>\n",
         Reason::NotARateFile},
        {"empty", "", Reason::NotARateFile},
        {"empty lines only", "\n\r\n\n", Reason::NotARateFile},
        dayAtFault("not UTF-8 where it counts", boiAnswer({{"2026-12-10", "3.6\xFF"}})),
        {"the header alone", header, Reason::NoRates},
        {"other series only", header + boiLine("2026-12-10", "4.01", "0", "RER_EUR_ILS"),
         Reason::NoRates},
        {"no observation at all", boiAnswer({{"2026-12-10", ""}}), Reason::NoRates},
        {"dated tomorrow",
         boiAnswer({{"2026-12-10", "3.672"}, {"2026-12-13", "3.7"}}),
         Reason::InTheFuture,
         {2026, 12, 13}},
        {"far in the future",
         boiAnswer({{"9999-12-31", "3.7"}}),
         Reason::InTheFuture,
         {9999, 12, 31}},
        {"above the band",
         boiAnswer({{"2026-12-09", "3.66"}, {"2026-12-10", "3704"}}),
         Reason::OutOfBand,
         {2026, 12, 10},
         3704},
        {"below the band",
         boiAnswer({{"2026-12-10", "0.05"}}),
         Reason::OutOfBand,
         {2026, 12, 10},
         0.05},
        {"below the band once scaled",
         header + boiLine("2026-12-10", "3.672", "2"),
         Reason::OutOfBand,
         {2026, 12, 10},
         0.03672},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectRefusal(read(row.answer), row.reason, row.day, row.rate, row.line);
    }
}

// Many years of days, as a span of years gives: read whole, in order.
TEST(ReadBoiRates, ReadsAHugeAnswer) {
    // Builds one row for every calendar day, weekends included, from the first day up to and
    // including kToday, so the expected count is daysTo plus one and the last day must be today.
    std::string answer = kBoiHeader;
    const QDate first(2000, 1, 3);
    for (QDate day = first; day <= kToday; day = day.addDays(1))
        answer += boiLine(day.toString(Qt::ISODate).toStdString(), "3.672");
    const RateReading reading = read(answer);
    ASSERT_TRUE(reading.series.has_value());
    EXPECT_EQ(qint64(reading.series->size()), first.daysTo(kToday) + 1);
    EXPECT_EQ(reading.series->back().day, kToday);
}

} // namespace
