#include "bank_rates/ecb_reader.h"

#include "bank_files.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>

#include <optional>

namespace {

const QDate kToday(2026, 12, 12);

std::string good() {
    return bankFile("2026-12-11", "1.0802", "3.9512");
}

std::string goodWith(const std::string& piece, const std::string& replacement) {
    return replaced(good(), piece, replacement);
}

RateReading read(const std::string& answer) {
    return ReadEcbRates(QByteArray::fromStdString(answer), kToday);
}

TEST(ReadEcbRates, GivesShekelsPerDollarAndTheDay) {
    struct Row {
        const char* name;
        std::string answer;
        float rate;
        QDate day;
    };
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
        EXPECT_EQ(reading.series->front().rate, row.rate);
        EXPECT_EQ(reading.series->front().day, row.day);
    }
}

TEST(ReadEcbRates, RefusesAnythingButARateFile) {
    struct Row {
        const char* name;
        std::string answer;
    };
    const std::string whole = good();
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
        EXPECT_FALSE(read(row.answer).series.has_value());
    }
}

} // namespace
