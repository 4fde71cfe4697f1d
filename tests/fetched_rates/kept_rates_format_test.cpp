// The kept rates' form: what is written reads back as it was, and every other text is refused;
// an answer joins what is kept, and what is kept of any days is given cut to them.

#include "fetched_rates/kept_rates_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

QDate day(int month, int dayOfMonth) {
    return QDate(2026, month, dayOfMonth);
}

const std::string kHead = "converter-kept-rates 1\n";
// Every day of the samples lies before it.
const QDate kToday(2026, 12, 14);

// Two currencies; the dollar's days kept in two spans apart, the weekend of 5 and 6 December
// without a rate.
KeptRates sample() {
    return {{"EUR", {{day(12, 1), day(12, 2), {{4.1f, day(12, 1)}, {4.125f, day(12, 2)}}}}},
            {"USD",
             {{day(11, 2), day(11, 3), {{3.7f, day(11, 2)}}},
              {day(12, 4), day(12, 7), {{3.69f, day(12, 4)}, {3.6720002f, day(12, 7)}}}}}};
}

const std::string kSampleBytes = kHead + "span EUR 2026-12-01 2026-12-02\n"
                                         "rate EUR 2026-12-01 4.1\n"
                                         "rate EUR 2026-12-02 4.125\n"
                                         "span USD 2026-11-02 2026-11-03\n"
                                         "rate USD 2026-11-02 3.7\n"
                                         "span USD 2026-12-04 2026-12-07\n"
                                         "rate USD 2026-12-04 3.69\n"
                                         "rate USD 2026-12-07 3.6720002\n";

std::string keptBytes(const std::optional<KeptRates>& kept) {
    return kept ? KeptRatesBytes(*kept) : "refused";
}

} // namespace

TEST(KeptRatesFormat, ReadsBackWhatItWrites) {
    EXPECT_EQ(KeptRatesBytes(sample()), kSampleBytes);
    EXPECT_EQ(keptBytes(ReadKeptRates(kSampleBytes, kToday)), kSampleBytes);
    EXPECT_EQ(keptBytes(ReadKeptRates(kHead, kToday)), kHead);
    // A rate at either end of its currency's band, as a float holds it, as the readers give it.
    const std::string ends = kHead + "span NOK 2026-12-04 2026-12-07\nrate NOK 2026-12-04 0.03\n"
                                     "span ZAR 2026-12-04 2026-12-07\nrate ZAR 2026-12-04 0.015\n"
                                     "rate ZAR 2026-12-07 8\n";
    EXPECT_EQ(keptBytes(ReadKeptRates(ends, kToday)), ends);
    // A span may end today: the bank answered for it.
    const std::string today = kHead + "span USD 2026-12-14 2026-12-14\n";
    EXPECT_EQ(keptBytes(ReadKeptRates(today, kToday)), today);
}

TEST(KeptRatesFormat, RefusesAnyOtherText) {
    const std::string span = "span USD 2026-12-04 2026-12-07\n";
    const struct {
        const char* name;
        std::string bytes;
    } rows[] = {
        {"nothing", ""},
        {"another program's file", "[General]\nrate=3.7\n"},
        {"a later version", "converter-kept-rates 2\n"},
        {"the first line alone, unended", "converter-kept-rates 1"},
        {"a last line unended", kHead + span + "rate USD 2026-12-04 3.69"},
        {"lines ended by CR LF", kHead + "span USD 2026-12-04 2026-12-07\r\n"},
        {"two spaces", kHead + "span USD  2026-12-04 2026-12-07\n"},
        {"a field more", kHead + "span USD 2026-12-04 2026-12-07 x\n"},
        {"a line of another kind", kHead + "note USD 2026-12-04 2026-12-07\n"},
        {"a currency unknown", kHead + "span XYZ 2026-12-04 2026-12-07\n"},
        {"a code in small letters", kHead + "span usd 2026-12-04 2026-12-07\n"},
        {"a day not of the calendar", kHead + "span USD 2026-02-30 2026-12-07\n"},
        {"a day otherwise written", kHead + "span USD 2026-12-4 2026-12-07\n"},
        {"a span ending before it starts", kHead + "span USD 2026-12-07 2026-12-04\n"},
        {"a rate before any span", kHead + "rate USD 2026-12-04 3.69\n" + span},
        {"a rate outside its span", kHead + span + "rate USD 2026-12-08 3.69\n"},
        {"a rate under another currency's span",
         kHead + "span EUR 2026-12-04 2026-12-07\nrate USD 2026-12-04 3.69\n"},
        {"a day twice", kHead + span + "rate USD 2026-12-04 3.69\nrate USD 2026-12-04 3.69\n"},
        {"days out of order",
         kHead + span + "rate USD 2026-12-07 3.69\nrate USD 2026-12-04 3.69\n"},
        {"spans out of order", kHead + span + "span USD 2026-11-02 2026-11-03\n"},
        {"spans touching", kHead + "span USD 2026-12-01 2026-12-03\n" + span},
        {"spans overlapping", kHead + "span USD 2026-12-01 2026-12-05\n" + span},
        {"currencies out of order", kHead + span + "span EUR 2026-12-04 2026-12-07\n"},
        {"a rate not in its shortest text", kHead + span + "rate USD 2026-12-04 3.690\n"},
        {"a rate with a sign", kHead + span + "rate USD 2026-12-04 +3.69\n"},
        {"a rate outside the band", kHead + span + "rate USD 2026-12-04 1000\n"},
        {"a rate that is no number", kHead + span + "rate USD 2026-12-04 nan\n"},
        {"a rate with a comma", kHead + span + "rate USD 2026-12-04 3,69\n"},
        {"a NUL", kHead + span + "rate USD 2026-12-04 3.69\0\n"s},
        {"too large", kHead + span + std::string(kLargestKeptRates, '\n')},
        // Kept under a clock that was ahead: the bank may publish those days yet.
        {"a span past today", kHead + "span USD 2026-12-04 2026-12-15\n"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(keptBytes(ReadKeptRates(row.bytes, kToday)), "refused") << row.name;
}

TEST(KeptRatesFormat, AnAnswerJoinsWhatIsKept) {
    const struct {
        const char* name;
        SpanRates answered;
        std::string usd;
    } rows[] = {
        {"apart, between the spans",
         {day(11, 20), day(11, 21), {{3.75f, day(11, 20)}}},
         "span USD 2026-11-02 2026-11-03\nrate USD 2026-11-02 3.7\n"
         "span USD 2026-11-20 2026-11-21\nrate USD 2026-11-20 3.75\n"
         "span USD 2026-12-04 2026-12-07\nrate USD 2026-12-04 3.69\n"
         "rate USD 2026-12-07 3.6720002\n"},
        // The day after a span touches it; the answer's rates take the place of those kept.
        {"touching one, correcting its rate",
         {day(12, 7), day(12, 9), {{3.68f, day(12, 7)}, {3.66f, day(12, 8)}}},
         "span USD 2026-11-02 2026-11-03\nrate USD 2026-11-02 3.7\n"
         "span USD 2026-12-04 2026-12-09\nrate USD 2026-12-04 3.69\n"
         "rate USD 2026-12-07 3.68\nrate USD 2026-12-08 3.66\n"},
        {"overlapping both",
         {day(11, 3), day(12, 4), {{3.71f, day(11, 4)}}},
         "span USD 2026-11-02 2026-12-07\nrate USD 2026-11-02 3.7\nrate USD 2026-11-04 3.71\n"
         "rate USD 2026-12-07 3.6720002\n"},
        // A bank's answer holding a day outside the span asked for says nothing of that day.
        {"with a rate outside its span",
         {day(11, 4), day(11, 4), {{3.71f, day(11, 4)}, {3.72f, day(11, 5)}}},
         "span USD 2026-11-02 2026-11-04\nrate USD 2026-11-02 3.7\nrate USD 2026-11-04 3.71\n"
         "span USD 2026-12-04 2026-12-07\nrate USD 2026-12-04 3.69\n"
         "rate USD 2026-12-07 3.6720002\n"},
    };
    const std::string eur = "span EUR 2026-12-01 2026-12-02\nrate EUR 2026-12-01 4.1\n"
                            "rate EUR 2026-12-02 4.125\n";
    for (const auto& row : rows) {
        KeptRates kept = sample();
        Keep(kept, "USD", row.answered);
        EXPECT_EQ(KeptRatesBytes(kept), kHead + eur + row.usd) << row.name;
    }
    KeptRates fresh;
    Keep(fresh, "USD", {day(12, 5), day(12, 6), {}});
    EXPECT_EQ(KeptRatesBytes(fresh), kHead + "span USD 2026-12-05 2026-12-06\n");
}

TEST(KeptRatesFormat, WhatAnotherCopyKeptJoinsWhatThisOneKeeps) {
    // The file, read again as it is written, is newer than what this copy read when it opened:
    // within its spans its rates stand, and no others. It holds the euro's two days with one
    // rate, and a dollar's span that starts earlier than this copy's first and overlaps it.
    KeptRates mine = sample();
    const KeptRates file = {
        {"EUR", {{day(12, 1), day(12, 2), {{4.2f, day(12, 1)}}}}},
        {"USD", {{day(10, 28), day(11, 2), {{3.72f, day(10, 28)}, {3.6f, day(11, 2)}}}}},
        {"GBP", {{day(12, 3), day(12, 3), {{4.8f, day(12, 3)}}}}},
    };
    Join(mine, file);
    EXPECT_EQ(KeptRatesBytes(mine), kHead + "span EUR 2026-12-01 2026-12-02\n"
                                            "rate EUR 2026-12-01 4.2\n"
                                            "span GBP 2026-12-03 2026-12-03\n"
                                            "rate GBP 2026-12-03 4.8\n"
                                            "span USD 2026-10-28 2026-11-03\n"
                                            "rate USD 2026-10-28 3.72\n"
                                            "rate USD 2026-11-02 3.6\n"
                                            "span USD 2026-12-04 2026-12-07\n"
                                            "rate USD 2026-12-04 3.69\n"
                                            "rate USD 2026-12-07 3.6720002\n");

    // A file of a great many spans, each a day apart from the next, as a file under the size
    // bound may hold: joined with itself it stays as it was (it took minutes when each span was
    // joined on its own).
    KeptRates many;
    std::vector<SpanRates>& spans = many["USD"];
    for (QDate each(1000, 1, 1); spans.size() < 150000; each = each.addDays(2))
        spans.push_back({each, each, {{3.7f, each}}});
    KeptRates again = many;
    Join(again, many);
    EXPECT_EQ(KeptRatesBytes(again), KeptRatesBytes(many));
}

TEST(KeptRatesFormat, GivesWhatIsKeptOfTheDaysAsked) {
    const struct {
        const char* name;
        std::string code;
        QDate from;
        QDate to;
        std::vector<SpanRates> kept;
    } rows[] = {
        {"a span whole",
         "USD",
         day(12, 4),
         day(12, 7),
         {{day(12, 4), day(12, 7), {{3.69f, day(12, 4)}, {3.6720002f, day(12, 7)}}}}},
        {"both spans, each cut to the days asked",
         "USD",
         day(11, 3),
         day(12, 5),
         {{day(11, 3), day(11, 3), {}}, {day(12, 4), day(12, 5), {{3.69f, day(12, 4)}}}}},
        {"from a day not kept",
         "USD",
         day(12, 3),
         day(12, 20),
         {{day(12, 4), day(12, 7), {{3.69f, day(12, 4)}, {3.6720002f, day(12, 7)}}}}},
        {"between the spans", "USD", day(11, 4), day(12, 3), {}},
        {"of a currency without any", "GBP", day(12, 4), day(12, 7), {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<SpanRates> kept = KeptWithin(sample(), row.code, row.from, row.to);
        ASSERT_EQ(kept.size(), row.kept.size());
        for (std::size_t span = 0; span < kept.size(); ++span) {
            EXPECT_EQ(kept[span].from, row.kept[span].from);
            EXPECT_EQ(kept[span].to, row.kept[span].to);
            ASSERT_EQ(kept[span].series.size(), row.kept[span].series.size());
            for (std::size_t index = 0; index < kept[span].series.size(); ++index) {
                EXPECT_EQ(kept[span].series[index].day, row.kept[span].series[index].day);
                EXPECT_EQ(kept[span].series[index].rate, row.kept[span].series[index].rate);
            }
        }
    }
}
