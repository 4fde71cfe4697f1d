/*
 * Checks ReadEcbRates, which turns the bytes of an XML rate answer into a RateReading for one
 * currency: either a series of days with shekels per unit, or a refusal giving a reason, a day and
 * a rate. Each rate is the ILS figure divided by the currency's own figure, both given per euro.
 * The days come out ascending, although the files list the latest first. Answers are built with
 * bankFile, ecbRatesFile and ecbFile. They are checked through read, which asks for US dollars
 * against kToday, or through the shared ExpectSeries, ExpectRefusal and ExpectBand helpers.
 */
#include "bank_rates/ecb_reader.h"

#include "bank_files.h"
#include "series_expectation.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>

#include <optional>
#include <utility>
#include <vector>

namespace {

// A Saturday. Rows dated 12 December count as today and are accepted; rows dated 13 December are
// in the future.
const QDate kToday(2026, 12, 12);

// The answer most rows start from: one day with USD at 1.0802 and ILS at 3.9512. The rows that
// blank the second or third argument show that this is the argument order.
std::string good() {
    return bankFile("2026-12-11", "1.0802", "3.9512");
}

// good() passed through replaced with piece and replacement, for rows that break one spot of an
// otherwise valid file.
std::string goodWith(const std::string& piece, const std::string& replacement) {
    return replaced(good(), piece, replacement);
}

// Every row that goes through this helper asks for US dollars, read as of kToday.
RateReading read(const std::string& answer) {
    return ReadEcbRates(QByteArray::fromStdString(answer), kToday, UsDollar());
}

TEST(ReadEcbRates, GivesShekelsPerDollarAndTheDay) {
    struct Row {
        const char* name;
        std::string answer;
        float rate;
        QDate day;
    };
    // The two band rows trace 1 / 10 = 0.1 and 4 / 0.04 = 100: both ends are accepted for USD.
    const Row rows[] = {
        // 3.9512 / 1.0802 = 3.65784..., kept as the float nearest 3.657841, the text it shows.
        {"the bank's file", good(), 3.657841f, {2026, 12, 11}},
        // The nearest float to 3.6111111 is not the one "3.611111" reads back as.
        {"rounded as its text reads back",
         bankFile("2026-12-11", "1.08", "3.9"),
         3.611111f,
         {2026, 12, 11}},
        {"dated today", bankFile("2026-12-12", "1.0802", "3.9512"), 3.657841f, {2026, 12, 12}},
        {"whole numbers", bankFile("2026-12-11", "1", "4"), 4.0f, {2026, 12, 11}},
        {"at the band's ends", bankFile("2026-12-11", "10", "1"), 0.1f, {2026, 12, 11}},
        {"at the band's other end", bankFile("2026-12-11", "0.04", "4"), 100.0f, {2026, 12, 11}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const RateReading reading = read(row.answer);
        ASSERT_TRUE(reading.series.has_value());
        ASSERT_EQ(reading.series->size(), 1u);
        // Exact float equality: the reader must give the very float the expected literal rounds
        // to, not just a nearby one.
        EXPECT_EQ(reading.series->front().rate, row.rate);
        EXPECT_EQ(reading.series->front().day, row.day);
    }
}

// Every currency is read against the shekel, both as units for one euro; the euro is the
// shekel's own rate. A currency missing from a day is not made up.
TEST(ReadEcbRates, ReadsTheCurrencyAskedForAgainstTheShekel) {
    // Three days, latest first. Wednesday lacks JPY and GBP, XDR appears only on Friday, and SEK
    // and JOD appear on no day.
    const std::string answer = ecbRatesFile(
        {{"2026-12-11",
          {{"USD", "1.0802"},
           {"JPY", "162.43"},
           {"XDR", "0.8"},
           {"GBP", "0.8612"},
           {"CHF", "0.9402"},
           {"ILS", "3.9512"}}},
         {"2026-12-10",
          {{"USD", "1.08"}, {"JPY", "160"}, {"GBP", "0.86"}, {"CHF", "0.94"}, {"ILS", "3.9"}}},
         {"2026-12-09", {{"USD", "1.08"}, {"CHF", "0.94"}, {"ILS", "3.9"}}}});
    struct Row {
        const char* code;
        // Nothing when the answer is refused as no rate file of the currency.
        std::optional<Days> days;
    };
    const QDate wednesday(2026, 12, 9);
    const QDate thursday(2026, 12, 10);
    const QDate friday(2026, 12, 11);
    // USD traces 3.9 / 1.08 = 3.6111 and 3.9512 / 1.0802 = 3.65784. CHF traces 3.9 / 0.94 =
    // 4.14894 and 3.9512 / 0.9402 = 4.20251. EUR is the ILS figure itself. A currency missing on
    // any one day refuses the whole answer; that day is not simply dropped.
    const Row rows[] = {
        {"USD", Days{{wednesday, 3.611111f}, {thursday, 3.611111f}, {friday, 3.657841f}}},
        {"EUR", Days{{wednesday, 3.9f}, {thursday, 3.9f}, {friday, 3.9512f}}},
        {"CHF", Days{{wednesday, 4.148936f}, {thursday, 4.148936f}, {friday, 4.20251f}}},
        // Missing on Wednesday only, and on every day.
        {"JPY", std::nullopt},
        {"GBP", std::nullopt},
        {"SEK", std::nullopt},
        // Never published by the bank.
        {"JOD", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        // The result of CurrencyOf is dereferenced, so every code in the rows, JOD included, must
        // be one it finds.
        const RateReading reading =
            ReadEcbRates(QByteArray::fromStdString(answer), kToday, *CurrencyOf(row.code));
        // This refusal carries no day and a rate of 0, and ExpectRefusal checks both.
        if (row.days)
            ExpectSeries(reading, *row.days);
        else
            ExpectRefusal(reading, RateRefusal::Reason::NotARateFile, {}, 0);
    }
    // With JPY and GBP present on both days, they read as 3.9 / 160 = 0.024375 and 3.9512 / 162.43
    // = 0.0243256, then 3.9 / 0.86 = 4.53488 and 3.9512 / 0.8612 = 4.58802.
    const std::string twoDays =
        ecbRatesFile({{"2026-12-11", {{"JPY", "162.43"}, {"GBP", "0.8612"}, {"ILS", "3.9512"}}},
                      {"2026-12-10", {{"JPY", "160"}, {"GBP", "0.86"}, {"ILS", "3.9"}}}});
    ExpectSeries(ReadEcbRates(QByteArray::fromStdString(twoDays), kToday, *CurrencyOf("JPY")),
                 {{thursday, 0.024375f}, {friday, 0.02432556f}});
    ExpectSeries(ReadEcbRates(QByteArray::fromStdString(twoDays), kToday, *CurrencyOf("GBP")),
                 {{thursday, 4.534883f}, {friday, 4.588017f}});
}

TEST(ReadEcbRates, KeepsEachCurrencyToItsBand) {
    for (const Currency& currency : Currencies()) {
        const std::string code(currency.code);
        SCOPED_TRACE(code);
        ExpectBand(currency, [&](const std::string& shekels) {
            // The currency's own figure is 1, so its shekels per unit equal the ILS text.
            // ExpectBand checks that both band ends are read and that half the lowest and twice
            // the highest are refused as OutOfBand.
            return ReadEcbRates(QByteArray::fromStdString(ecbRatesFile(
                                    {{IsoText(kBandDay), {{code, "1"}, {"ILS", shekels}}}})),
                                kToday, currency);
        });
    }
}

TEST(ReadEcbRates, RefusesAnythingButARateFile) {
    struct Row {
        const char* name;
        std::string answer;
    };
    // Kept whole so the truncation rows can cut it by length or just before the day's closing tag.
    const std::string whole = good();
    // Rate text must be plain digits with at most one inner point: no exponent even within range,
    // no sign, comma, trailing point or surrounding blanks. The band rows trace 9.99 / 100 =
    // 0.0999 and 1.01 / 0.01 = 101. Days must be real ISO dates no later than kToday. A DTD or any
    // entity refuses the document, whether declared, used or both.
    const Row rows[] = {
        {"ILS missing", bankFile("2026-12-11", "1.0802", "")},
        {"USD missing", bankFile("2026-12-11", "", "3.9512")},
        {"a rate of 0", bankFile("2026-12-11", "0", "3.9512")},
        {"a rate of 0.0000", bankFile("2026-12-11", "1.0802", "0.0000")},
        {"a rate of -1", bankFile("2026-12-11", "-1", "3.9512")},
        {"a rate of abc", bankFile("2026-12-11", "1.0802", "abc")},
        {"a rate of 1e999", bankFile("2026-12-11", "1e999", "3.9512")},
        {"an exponent within range", bankFile("2026-12-11", "1.08e0", "3.9512")},
        {"a sign", bankFile("2026-12-11", "+1.0802", "3.9512")},
        {"a decimal comma", bankFile("2026-12-11", "1,0802", "3.9512")},
        {"a bare point", bankFile("2026-12-11", "1.", "3.9512")},
        {"blanks around", bankFile("2026-12-11", " 1.0802", "3.9512")},
        {"an empty rate", goodWith("rate='3.9512'", "rate=''")},
        {"a number beyond any double", bankFile("2026-12-11", std::string(400, '9'), "3.9512")},
        {"below the band", bankFile("2026-12-11", "100", "9.99")},
        {"above the band", bankFile("2026-12-11", "0.01", "1.01")},
        {"dated tomorrow", bankFile("2026-12-13", "1.0802", "3.9512")},
        {"no such day", bankFile("2026-02-30", "1.0802", "3.9512")},
        {"another date form", bankFile("11.12.2026", "1.0802", "3.9512")},
        {"a day with a time", bankFile("2026-12-11T10:00", "1.0802", "3.9512")},
        {"no day", goodWith("<Cube time='2026-12-11'>", "<Cube>")},
        {"rates outside the day",
         goodWith("<Cube time='2026-12-11'>", "<Cube time='2026-12-11'/><Cube>")},
        {"another root", goodWith("gesmes:Envelope", "gesmes:Letter")},
        {"truncated", whole.substr(0, whole.size() - 20)},
        {"cut after the rates", whole.substr(0, whole.find("\t\t</Cube>"))},
        {"empty", ""},
        {"not XML", "USD 1.0802\nILS 3.9512\n"},
        {"a DTD", goodWith("<gesmes:Envelope", "<!DOCTYPE gesmes:Envelope>\n<gesmes:Envelope")},
        {"an entity declaration", withEntity(whole)},
        {"an entity in use", replaced(withEntity(whole), "'1.0802'", "'&usd;'")},
        {"an undeclared entity", goodWith("'1.0802'", "'&usd;'")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Only the missing series is checked here; the reasons are the subject of
        // SaysWhyItRefused.
        EXPECT_FALSE(read(row.answer).series.has_value());
    }
}

// The 90-day file: one dated Cube per business day, the latest first.
TEST(ReadEcbRates, ReadsEveryDayOfASpanInAscendingOrder) {
    struct Row {
        const char* name;
        std::string answer;
        Days days;
    };
    // Each ecbFile row gives the day, then USD, then ILS; 7.4 / 2 = 3.7 on 3 December shows each
    // day is divided on its own. The already-ascending row shows the reader orders by date rather
    // than just reversing the file.
    const Row rows[] = {
        {"a weekend between",
         ecbFile(
             {{"2026-12-07", "1", "3.7"}, {"2026-12-04", "1", "3.71"}, {"2026-12-03", "2", "7.4"}}),
         {{{2026, 12, 3}, 3.7f}, {{2026, 12, 4}, 3.71f}, {{2026, 12, 7}, 3.7f}}},
        // The bank's own holidays, as 25 and 26 December: days missing, and nothing else.
        {"a holiday gap",
         ecbFile({{"2025-12-29", "1", "3.6"}, {"2025-12-24", "1", "3.65"}}),
         {{{2025, 12, 24}, 3.65f}, {{2025, 12, 29}, 3.6f}}},
        {"days in ascending order already",
         ecbFile({{"2026-12-03", "1", "3.7"}, {"2026-12-04", "1", "3.71"}}),
         {{{2026, 12, 3}, 3.7f}, {{2026, 12, 4}, 3.71f}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectSeries(read(row.answer), row.days);
    }
}

TEST(ReadEcbRates, SaysWhyItRefused) {
    struct Row {
        const char* name;
        std::string answer;
        RateRefusal::Reason reason;
        // A null day and a rate of 0 are what a refusal without a day or rate must carry.
        QDate day = {};
        double rate = 0;
    };
    using Reason = RateRefusal::Reason;
    // The namespace declarations as good() writes them, used as the pieces the namespace rows
    // change.
    const std::string envelope = "xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\"";
    const std::string cubes = "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\"";
    // Duplicate days or currencies, namespaces other than the two exact ones, misplaced Cubes and
    // an HTML page all give NotARateFile. A well-formed file with no days gives NoRates.
    // InTheFuture names the future day even when the span also holds good days. OutOfBand names
    // the day and the computed rate: 3.704 / 0.001 = 3704 and 9.99 / 100 = 0.0999.
    const Row rows[] = {
        {"a day twice", ecbFile({{"2026-12-11", "1", "3.7"}, {"2026-12-11", "1", "3.7"}}),
         Reason::NotARateFile},
        {"USD twice in a day",
         goodWith("<Cube currency='GBP'", "<Cube currency='USD' rate='2'/><Cube currency='GBP'"),
         Reason::NotARateFile},
        {"another currency twice in a day",
         goodWith("<Cube currency='GBP'", "<Cube currency='JPY' rate='2'/><Cube currency='GBP'"),
         Reason::NotARateFile},
        {"a day of a span without ILS",
         ecbFile({{"2026-12-11", "1.0802", "3.9512"}, {"2026-12-10", "2", ""}}),
         Reason::NotARateFile},
        {"the envelope in no namespace", goodWith(envelope, "xmlns:gesmes=\"\""),
         Reason::NotARateFile},
        {"the envelope in another namespace",
         goodWith(envelope, "xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-02\""),
         Reason::NotARateFile},
        {"the Cubes in no namespace", goodWith(" " + cubes, ""), Reason::NotARateFile},
        {"the Cubes in another namespace",
         goodWith(cubes, "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/other\""),
         Reason::NotARateFile},
        {"an element of another namespace among the rates",
         goodWith("<Cube currency='GBP'", "<x:Cube xmlns:x='urn:x' currency='USD' rate='2'/>"
                                          "<Cube currency='GBP'"),
         Reason::NotARateFile},
        {"an element of another namespace in the envelope",
         goodWith("<gesmes:subject>", "<x:note xmlns:x='urn:x'/><gesmes:subject>"),
         Reason::NotARateFile},
        {"a Cube inside a rate",
         goodWith("<Cube currency='GBP' rate='0.8612'/>",
                  "<Cube currency='GBP' rate='0.8612'><Cube currency='USD' rate='2'/></Cube>"),
         Reason::NotARateFile},
        {"an HTML page",
         "<!DOCTYPE html>\n<html><head><title>Maintenance</title></head><body/></html>\n",
         Reason::NotARateFile},
        {"no days", ecbFile({}), Reason::NoRates},
        {"dated tomorrow",
         bankFile("2026-12-13", "1.0802", "3.9512"),
         Reason::InTheFuture,
         {2026, 12, 13}},
        {"a span reaching into the future",
         ecbFile({{"2027-01-04", "1", "3.7"}, {"2026-12-11", "1", "3.7"}}),
         Reason::InTheFuture,
         {2027, 1, 4}},
        {"3,704 shekels for a dollar",
         bankFile("2026-12-11", "0.001", "3.704"),
         Reason::OutOfBand,
         {2026, 12, 11},
         3.704 / 0.001},
        {"below the band",
         bankFile("2026-12-11", "100", "9.99"),
         Reason::OutOfBand,
         {2026, 12, 11},
         0.0999},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The line is left at its default of 0 for every row here.
        ExpectRefusal(read(row.answer), row.reason, row.day, row.rate);
    }
}

// A file of the bank's that has stopped: read as it is, and refused as today's rate.
TEST(ReadEcbRates, AFileOfLongAgoIsNoLatestRate) {
    // The reader sets no lower bound on the day, so year 1 is accepted. Only LatestOf refuses it,
    // as TooOld, and it keeps that day.
    const RateReading reading = read(bankFile("0001-01-01", "1.0802", "3.9512"));
    ASSERT_TRUE(reading.series.has_value());
    const RateReading latest = LatestOf(reading, kToday);
    ASSERT_FALSE(latest.series.has_value());
    EXPECT_EQ(latest.refusal.reason, RateRefusal::Reason::TooOld);
    EXPECT_EQ(latest.refusal.day, QDate(1, 1, 1));
}

} // namespace
