/*
 * Checks how a float rate is written to the rate file and read back, and how typed text is read
 * into a float. RateFileBytes writes the rate followed by a bar; RateFromFile reads it back, and
 * the round-trip test requires the two to agree exactly.
 */
#include "rate_file/rate_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace {

using currency::RateFileBytes;
using currency::RateFromFile;
using currency::ReadRate;

TEST(RateFileBytes, AreTheRateThenABarWithNoLineEnd) {
    struct Row {
        float rate;
        std::string bytes;
    };
    // 12345678 shows that large rates are written in exponent form with seven significant digits,
    // then the bar.
    const Row rows[] = {
        {4.21f, "4.21|"}, {0.0f, "0|"},   {3.8f, "3.8|"}, {12345678.0f, "1.234568E+07|"},
        {-2.5f, "-2.5|"}, {0.5f, "0.5|"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bytes);
        EXPECT_EQ(RateFileBytes(row.rate), row.bytes);
    }
}

TEST(RateFromFile, ReadsTheFirstLineLessItsLastCharacter) {
    struct Row {
        std::string bytes;
        float rate;
    };
    // Only the first line counts, whatever ends it, and a value no float can hold reads as 0.
    const Row rows[] = {
        {"4.21|", 4.21f},
        {"3.8|", 3.8f},
        {"3.8|\r\n", 3.8f},
        {"3.8|\n", 3.8f},
        {"3.8|\r7", 3.8f},
        {"3.8|\n7", 3.8f},
        {"3.8", 3.0f}, // the last character goes, whatever it is
        {"1.234568E+07|", 12345680.0f},
        {"-2.5|", -2.5f},
        {"|", 0.0f},
        {"abc|", 0.0f},
        {"\r\n4.21|", 0.0f}, // an empty first line
        {"", 0.0f},
        {"4.21\xE2\x82\xAA|", 4.21f}, // bytes beyond ASCII end the number
        {"1e39|", 0.0f},              // no Single holds it
        {"1e400|", 0.0f},             // nor a double
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bytes);
        EXPECT_EQ(RateFromFile(row.bytes), row.rate);
    }
}

TEST(RateFromFile, GivesBackWhatWasWritten) {
    // Exact equality means the written text keeps enough digits to restore each float, as with
    // 0.3333333f.
    const float rates[] = {4.21f, 0.0f, 3.8f, 0.3333333f, -1.5e-7f, 12345680.0f};
    for (const float rate : rates) {
        SCOPED_TRACE(rate);
        EXPECT_EQ(RateFromFile(RateFileBytes(rate)), rate);
    }
}

TEST(ReadRate, ReadsLenientlyIntoASingle) {
    struct Row {
        std::u16string text;
        float rate;
    };
    // Spaces are skipped anywhere, reading stops at the first non-number character, and a value
    // past float range of either sign gives 0.
    const Row rows[] = {
        {u"4.21", 4.21f},   {u" 4 . 2 1 ", 4.21f}, {u"abc", 0.0f},
        {u"", 0.0f},        {u"7x", 7.0f},         {u"3.4028235e38", FLT_MAX},
        {u"-3.5e38", 0.0f}, {u"1e39", 0.0f},       {u"1e400", 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.text.begin(), row.text.end()));
        EXPECT_EQ(ReadRate(row.text), row.rate);
    }
}

} // namespace
