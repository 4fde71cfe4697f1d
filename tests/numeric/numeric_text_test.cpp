/*
 * Tests the program's conversions between UTF-16 text and numbers, each under one fixed,
 * dot-decimal form. ReadNumber reads the longest number at the start of a text, ignoring blanks
 * anywhere in it. TextToSingle and the text forms of ToInteger16 and ToInteger32 take a text only
 * when all of it is one number. The writers (IntegerText, SingleText, FormatNumber,
 * RepairedNumber) are checked digit for digit. Every failure is a NumericError whose kind is
 * checked through ExpectFailure. A parameterised fixture runs some readers and writers again under
 * a comma-decimal locale, set through the C library and through the C++ global locale.
 */
#include "narrow.h"
#include "numeric/numeric_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <ostream>
#include <string>

namespace {

using numeric::FormatNumber;
using numeric::IntegerText;
using numeric::NumericError;
using numeric::NumericErrorKind;
using numeric::Pattern;
using numeric::ReadNumber;
using numeric::RepairedNumber;
using numeric::SingleText;
using numeric::TextToSingle;
using numeric::ToInteger16;
using numeric::ToInteger32;

// Runs the call and expects a NumericError of the given kind. A call that returns normally records
// a non-fatal failure, so the rest of the test still runs. An exception of any other type is not
// caught here and leaves ExpectFailure.
template <typename Call> void ExpectFailure(NumericErrorKind kind, Call call) {
    try {
        call();
        ADD_FAILURE() << "no NumericError thrown";
    } catch (const NumericError& error) {
        EXPECT_EQ(error.kind(), kind);
    }
}

// Put after "1", this gives 10^400, past the largest double near 1.8e308. Put between "." and "1",
// it gives 10^-401, below the smallest denormal near 4.9e-324.
const std::u16string kFourHundredZeros(400, u'0');

// ---------------------------------------------------------------------------------------------

TEST(NumericError, CarriesItsNumberAndDescription) {
    struct Row {
        NumericErrorKind kind;
        int number;
        const char* description;
    };
    const Row rows[] = {
        {NumericErrorKind::Overflow, 6, "Overflow"},
        {NumericErrorKind::DivisionByZero, 11, "Division by zero"},
        {NumericErrorKind::TypeMismatch, 13, "Type mismatch"},
    };
    // For each kind, number(), description() and the std::exception what() must all agree with the
    // row.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.description);
        const NumericError error(row.kind);
        EXPECT_EQ(error.number(), row.number);
        EXPECT_STREQ(error.description(), row.description);
        EXPECT_STREQ(error.what(), row.description);
    }
}

// The catch clause names std::exception, so this passes only if a NumericError can be caught as
// one and its what() gives the description.
TEST(NumericError, ThrownErrorsAreCatchableAsStdException) {
    try {
        TextToSingle(u"abc");
        FAIL() << "no error thrown";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Type mismatch");
    }
}

// ---------------------------------------------------------------------------------------------

struct ReadRow {
    std::u16string text;
    double value;
};

// The array is taken by reference so that N is deduced from each table. The values are compared
// exactly, with the narrowed text attached to any failure.
template <std::size_t N> void ExpectReads(const ReadRow (&rows)[N]) {
    for (const ReadRow& row : rows) {
        SCOPED_TRACE("text \"" + Narrow(row.text) + "\"");
        EXPECT_EQ(ReadNumber(row.text), row.value);
    }
}

// Reading stops at the first character that cannot continue the number. So "1.2.3" gives 1.2, "5-"
// gives 5, and "1e5e5" stops at the second e, giving 100000. A lone sign or no digits at all reads
// as 0 rather than failing.
TEST(ReadNumber, ReadsTheLongestNumberAtTheStart) {
    const ReadRow rows[] = {
        {u"", 0},
        {u"12.5", 12.5},
        {u"1.2.3", 1.2},
        {u"-", 0},
        {u".5", 0.5},
        {u"-.5", -0.5},
        {u"+7", 7}, // a leading '+' needs its own handling before conversion
        {u"5.", 5},
        {u"5-", 5},
        {u"abc", 0},
        {u"4.21|", 4.21},
        {u"1.234568E+07", 12345680},
        {u"2E3", 2000},
        {u"2e-3", 0.002},
        // An exponent letter without a digit after it is not part of the number.
        {u"1e", 1},
        {u"1e+", 1},
        {u"1E-x", 1},
        {u"1e5e5", 100000},
    };
    ExpectReads(rows);
}

// Blanks are removed before reading, so "\t-\t3\n.\n5" reads as "-3.5" and "1 e 2" as "1e2", which
// is 100.
TEST(ReadNumber, RemovesSpacesTabsAndLineFeedsWherever) {
    const ReadRow rows[] = {
        {u" 1 2 ", 12},
        {u"\t-\t3\n.\n5", -3.5},
        {u"1 e 2", 100},
        {u" \t\n", 0},
    };
    ExpectReads(rows);
}

// Only ASCII digits, one point and an E or e exponent form a number. Anything else ends it, so
// "0x10" gives 0 and "3,5" gives 3.
TEST(ReadNumber, TakesNoOtherFormsOfNumber) {
    const ReadRow rows[] = {
        {u"inf", 0},
        {u"nan", 0},
        {u"-infinity", 0},
        {u"0x10", 0}, // the 0 before the x is all there is
        {u"3,5", 3},
        {u"1_000", 1},
        {u"1d2", 1}, // only E or e introduces an exponent
        // Non-ASCII look-alikes: a fullwidth 5, a fullwidth 0 (which must not turn into '0'
        // when narrowed) and a no-break space, which is not one of the removed blanks.
        {u"\uFF15", 0},
        {u"7\uFF10", 7},
        {u"\u00A05", 0},
    };
    ExpectReads(rows);
}

// Too small to hold is not an error: 10^-401 and exponents of twenty digits both read as 0, with
// the sign dropped. A value the double can hold as a denormal keeps its exact value.
TEST(ReadNumber, GivesZeroBelowTheDoubleRange) {
    const ReadRow rows[] = {
        {u"1e-400", 0},
        {u"-1e-400", 0},
        {u"1e-99999999999999999999", 0},
        {u"." + kFourHundredZeros + u"1", 0},
        {u"0e99999999999999999999", 0}, // a huge exponent on zero is still zero
        // Denormals are kept: only what the double cannot hold at all becomes 0.
        {u"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
    };
    ExpectReads(rows);
}

// Too large is an error, whatever the mantissa: "0.0000001e999..." still overflows because the
// exponent is huge. "1.7976931348623159e308" lies past the midpoint above DBL_MAX, so it rounds to
// infinity and is refused.
TEST(ReadNumber, ThrowsOverflowBeyondTheDoubleRange) {
    const std::u16string texts[] = {
        u"1e309",
        u"-1e309",
        u"1" + kFourHundredZeros,
        u"0.0000001e99999999999999999999",
        u"1.7976931348623159e308", // past the midpoint above the largest double
    };
    for (const std::u16string& text : texts) {
        SCOPED_TRACE("text \"" + Narrow(text) + "\"");
        ExpectFailure(NumericErrorKind::Overflow, [&] { ReadNumber(text); });
    }
    // Still rounds down to the largest double.
    EXPECT_EQ(ReadNumber(u"1.7976931348623158e308"), DBL_MAX);
}

// ---------------------------------------------------------------------------------------------

TEST(TextToSingle, ReadsOneNumberWithBlanksAround) {
    // Rows of text and the exact float that text must give.
    struct Row {
        std::u16string text;
        float value;
    };
    const Row rows[] = {
        {u"4.21", 4.21f},
        {u" \t3.5  ", 3.5f},
        {u"-.5", -0.5f},
        {u"+7", 7.0f},
        {u"5.", 5.0f},
        {u"1.5E+3", 1500.0f},
        {u"2e-2", 0.02f},
        {u"3.4028235e38", FLT_MAX},
        {u"1e-46", 0.0f}, // below the smallest denormal
        {u"1e-45", std::numeric_limits<float>::denorm_min()},
        // Above the midpoint of 1 and the next float by less than a double can tell: read via a
        // double it would land on the midpoint and round down to 1.
        {u"1.00000005960464478", 1.00000011920928955f},
    };
    // Each row must give exactly its float, not just a near value.
    for (const Row& row : rows) {
        SCOPED_TRACE("text \"" + Narrow(row.text) + "\"");
        EXPECT_EQ(TextToSingle(row.text), row.value);
    }
}

// Stricter than ReadNumber: "1 2", which ReadNumber reads as 12, and "4.21|", which it reads as
// 4.21, are both refused here. Only blanks before or after the number are allowed.
TEST(TextToSingle, ThrowsTypeMismatchUnlessTheWholeTextIsANumber) {
    // Among them fullwidth digits, which look like digits but are not ASCII.
    const std::u16string texts[] = {
        u"",   u"  ",  u"abc", u"4.21|", u"1.2.3", u"-",    u".",   u"+-1",     u"1 2",
        u"1e", u"1e+", u"e5",  u"inf",   u"nan",   u"0x10", u"3,5", u"5\uFF10", u"\uFF15",
    };
    for (const std::u16string& text : texts) {
        SCOPED_TRACE("text \"" + Narrow(text) + "\"");
        ExpectFailure(NumericErrorKind::TypeMismatch, [&] { TextToSingle(text); });
    }
}

// The float range applies, not the double range: 3.5e38 fits in a double but is refused here as
// Overflow.
TEST(TextToSingle, ThrowsOverflowBeyondTheFloatRange) {
    const std::u16string texts[] = {
        u"3.5e38",
        u"-3.5e38",
        u"1e39",
        u"3.4028236e38", // rounds to infinity, not to the largest float
        u"1" + kFourHundredZeros,
    };
    for (const std::u16string& text : texts) {
        SCOPED_TRACE("text \"" + Narrow(text) + "\"");
        ExpectFailure(NumericErrorKind::Overflow, [&] { TextToSingle(text); });
    }
}

// ---------------------------------------------------------------------------------------------

TEST(ToInteger16, RoundsHalvesToTheEvenNeighbour) {
    struct Row {
        double value;
        std::int16_t expected;
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. At the edges, 32766.5 gives
    // 32766 and -32768.5 gives -32768, both still in range.
    const Row rows[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-0.5, 0},
        {2.4999999999999996, 2},
        {0.49999999999999994, 0}, // adding 0.5 and truncating would give 1
        {-7.6, -8},
        {32766.5, 32766},
        {32767.4, 32767},
        {-32768.5, -32768},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(ToInteger16(row.value), row.expected);
    }
}

// 32767.5 rounds to the even 32768, and -32768.51 rounds to -32769, so both leave the int16 range.
// Infinities and NaN are reported as Overflow, not as a type mismatch.
TEST(ToInteger16, ThrowsOverflowOutsideItsRange) {
    const double values[] = {
        32767.5, // rounds up to 32768
        -32768.51,
        40000,
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
    };
    for (const double value : values) {
        SCOPED_TRACE(value);
        ExpectFailure(NumericErrorKind::Overflow, [&] { ToInteger16(value); });
    }
}

// The same half-to-even rule at the int32 edges: 2147483646.5 goes down to the even 2147483646,
// but 2147483647.5 goes up to 2147483648, which overflows.
TEST(ToInteger32, RoundsHalvesToTheEvenNeighbourAtTheEdges) {
    EXPECT_EQ(ToInteger32(2147483646.5), 2147483646);
    EXPECT_EQ(ToInteger32(-2147483648.5), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ToInteger32(-3.5), -4);
    const double overflowing[] = {2147483647.5, -2147483649.0, 1e300,
                                  std::numeric_limits<double>::quiet_NaN()};
    for (const double value : overflowing) {
        SCOPED_TRACE(value);
        ExpectFailure(NumericErrorKind::Overflow, [&] { ToInteger32(value); });
    }
}

// The text is first read whole, then rounded. " 2.5 " becomes 2.5, which gives the even 2.
// "-1e-400" reads as 0. "1e400" fails in the reading and "40000" fails in the range check, both as
// Overflow.
TEST(ToInteger16, ReadsTextStrictly) {
    EXPECT_EQ(ToInteger16(u"34"), 34);
    EXPECT_EQ(ToInteger16(u" 2.5 "), 2);
    EXPECT_EQ(ToInteger16(u"-1e-400"), 0);
    ExpectFailure(NumericErrorKind::Overflow, [] { ToInteger16(u"40000"); });
    ExpectFailure(NumericErrorKind::Overflow, [] { ToInteger16(u"1e400"); });
    for (const char16_t* text : {u"", u"abc", u"12abc", u"1 2"}) {
        SCOPED_TRACE(Narrow(text));
        ExpectFailure(NumericErrorKind::TypeMismatch, [&] { ToInteger16(text); });
    }
}

TEST(ToInteger32, ReadsTextIntoADoubleNotAFloat) {
    // 2^24 + 1 has no float; a float reading would give 16777216.
    EXPECT_EQ(ToInteger32(u"16777217"), 16777217);
    // 1e9 fits in int32, while 1e10 is past 2147483647. "4.21|" is refused as a whole text, as
    // TextToSingle refuses it.
    EXPECT_EQ(ToInteger32(u"1e9"), 1000000000);
    ExpectFailure(NumericErrorKind::Overflow, [] { ToInteger32(u"1e10"); });
    ExpectFailure(NumericErrorKind::TypeMismatch, [] { ToInteger32(u"4.21|"); });
}

// ---------------------------------------------------------------------------------------------

TEST(IntegerText, WritesPlainDigits) {
    // Both int32 extremes are written in full, with no exponent and no grouping.
    EXPECT_EQ(IntegerText(0), u"0");
    EXPECT_EQ(IntegerText(42), u"42");
    EXPECT_EQ(IntegerText(-7), u"-7");
    EXPECT_EQ(IntegerText(std::numeric_limits<std::int32_t>::max()), u"2147483647");
    EXPECT_EQ(IntegerText(std::numeric_limits<std::int32_t>::min()), u"-2147483648");
}

// ---------------------------------------------------------------------------------------------

TEST(SingleText, WritesSevenSignificantDigits) {
    struct Row {
        float value;
        std::u16string text;
    };
    // Seven significant digits, with trailing zeros and a bare point dropped. 1.0863095f rounds to
    // 1.086310, written "1.08631". 1.9999996f rounds to 2.000000, written "2". Negative zero is
    // written as "0". The exponent form has a signed exponent of at least two digits, as in
    // "E+07".
    const Row rows[] = {
        {4.21f, u"4.21"},
        {3.8f, u"3.8"},
        {5.0f, u"5"},
        {0.5f, u"0.5"},
        {1.0f / 3.0f, u"0.3333333"},
        {1.0863095f, u"1.08631"},
        {34.44691f, u"34.44691"},
        {1.9999996f, u"2"},
        {-4.21f, u"-4.21"},
        {0.0f, u"0"},
        {-0.0f, u"0"},
        {123456.7f, u"123456.7"},
        // Plain up to seven whole digits, then the exponent form.
        {9999999.0f, u"9999999"},
        {12345678.0f, u"1.234568E+07"},
        {1e7f, u"1E+07"},
        {-1e30f, u"-1E+30"},
        {FLT_MAX, u"3.402823E+38"},
        // Plain down to 1E-05 after rounding, then the exponent form.
        {0.00001f, u"0.00001"},
        {0.0001234f, u"0.0001234"},
        {std::nextafter(0.00001f, 0.0f), u"9.999999E-06"},
        {0.0000015f, u"1.5E-06"},
        {std::numeric_limits<float>::denorm_min(), u"1.401298E-45"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Narrow(row.text));
        EXPECT_EQ(SingleText(row.value), row.text);
    }
}

// Infinity and NaN have no text, and each gives Overflow.
TEST(SingleText, RefusesValuesThatAreNotFinite) {
    for (const float value :
         {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(value);
        ExpectFailure(NumericErrorKind::Overflow, [value] { SingleText(value); });
    }
}

// ---------------------------------------------------------------------------------------------

TEST(FormatNumber, WritesTheThreePatterns) {
    struct Row {
        double value;
        std::u16string whole;
        std::u16string twoPlaces;
        std::u16string grouped;
    };
    // Whole writes no point, and writes an empty text when the value rounds to 0. TwoPlaces keeps
    // at most two decimals, drops trailing zeros but always keeps the point, and drops a zero
    // whole part: 212 gives "212." and 0.4 gives ".4". GroupedTwoPlaces adds a comma every three
    // whole digits.
    const Row rows[] = {
        {212, u"212", u"212.", u"212."},
        {98.6, u"99", u"98.6", u"98.6"},
        {90.5, u"91", u"90.5", u"90.5"},
        {0.4, u"", u".4", u".4"},
        {0, u"", u".", u"."},
        {0.004, u"", u".", u"."},
        {-17.7777, u"-18", u"-17.78", u"-17.78"},
        {4210, u"4210", u"4210.", u"4,210."},
        {1234567.891, u"1234568", u"1234567.89", u"1,234,567.89"},
        // Halves go away from zero, judged on the 15-digit decimal form, not the binary value
        // (1.005 and 2.675 are a hair below their halves in binary).
        {2.5, u"3", u"2.5", u"2.5"},
        {-2.5, u"-3", u"-2.5", u"-2.5"},
        {0.125, u"", u".13", u".13"},
        {1.005, u"1", u"1.01", u"1.01"},
        {2.675, u"3", u"2.68", u"2.68"},
        {(98.609 - 32) / 1.8, u"37", u"37.01", u"37.01"},
        // A carry that reaches the whole part, and one that adds a digit and a group.
        {0.995, u"1", u"1.", u"1."},
        {999.995, u"1000", u"1000.", u"1,000."},
        // No sign on what rounds to nothing.
        {-0.001, u"", u".", u"."},
        {-0.4, u"", u"-.4", u"-.4"},
        {-0.0, u"", u".", u"."},
        {-std::numeric_limits<double>::denorm_min(), u"", u".", u"."},
        // Group boundaries.
        {100, u"100", u"100.", u"100."},
        {100000, u"100000", u"100000.", u"100,000."},
        {123456789012.345, u"123456789012", u"123456789012.35", u"123,456,789,012.35"},
    };
    // Every row is checked in all three patterns at once, so the three columns share the same
    // rounding.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(FormatNumber(row.value, Pattern::Whole), row.whole);
        EXPECT_EQ(FormatNumber(row.value, Pattern::TwoPlaces), row.twoPlaces);
        EXPECT_EQ(FormatNumber(row.value, Pattern::GroupedTwoPlaces), row.grouped);
    }
}

TEST(FormatNumber, WritesEveryWholeDigitOfHugeValues) {
    // Digits past the fifteenth significant one come out as zeros. -DBL_MAX gives its 15
    // significant digits, then 294 zeros, for 309 whole digits.
    EXPECT_EQ(FormatNumber(1e308, Pattern::Whole), u"1" + std::u16string(308, u'0'));
    EXPECT_EQ(FormatNumber(-DBL_MAX, Pattern::TwoPlaces),
              u"-179769313486232" + std::u16string(294, u'0') + u".");
    // 309 digits make 103 full groups of three.
    const std::u16string grouped = FormatNumber(1e308, Pattern::GroupedTwoPlaces);
    // The 309 digits are parted by 102 separators, and the TwoPlaces point ends the text: 412
    // characters in all.
    EXPECT_EQ(grouped.size(), 309u + 102u + 1u);
    EXPECT_EQ(grouped.substr(0, 12), u"100,000,000,");
}

TEST(FormatNumber, GroupsWithTheSeparatorItIsGiven) {
    struct Row {
        double value;
        std::u16string grouped;
    };
    // A no-break space, as Russian groups: "3,700" would read there as three point seven.
    const Row rows[] = {
        {3700, u"3\u00a0700."},
        {-1234567.891, u"-1\u00a0234\u00a0567.89"},
        {999.995, u"1\u00a0000."},
        {0.37, u".37"},
        {100, u"100."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        // The third argument replaces the comma between groups. The decimal point stays a dot, and
        // a carry that adds a digit, as in 999.995 giving "1 000.", adds a group too.
        EXPECT_EQ(FormatNumber(row.value, Pattern::GroupedTwoPlaces, u'\u00a0'), row.grouped);
    }
    // Only the grouped pattern has groups to part.
    EXPECT_EQ(FormatNumber(1234.5, Pattern::TwoPlaces, u'\u00a0'), u"1234.5");
}

TEST(FormatNumber, RefusesValuesThatAreNotFinite) {
    // Every pattern refuses each non-finite value with Overflow.
    for (const Pattern pattern : {Pattern::Whole, Pattern::TwoPlaces, Pattern::GroupedTwoPlaces}) {
        for (const double value :
             {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
              std::numeric_limits<double>::quiet_NaN()}) {
            SCOPED_TRACE(value);
            ExpectFailure(NumericErrorKind::Overflow, [=] { FormatNumber(value, pattern); });
        }
    }
}

TEST(RepairedNumber, DropsABarePointAndFillsAnEmptyNumber) {
    struct Row {
        std::u16string number;
        std::u16string repaired;
    };
    // A trailing point is dropped, a bare point or an empty text becomes "0", and anything else,
    // grouping commas included, is left as it is.
    const Row rows[] = {
        {u"421.", u"421"},
        {u".", u"0"},
        {u"", u"0"},
        {u"4.21", u"4.21"},
        {u"237,529.69", u"237,529.69"},
        {u"-4.", u"-4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Narrow(row.number));
        EXPECT_EQ(RepairedNumber(row.number), row.repaired);
    }
}

// ---------------------------------------------------------------------------------------------

// Users in comma-decimal regions run the program with such a locale in force; the texts must
// not change with it, whether the locale reaches us through the C library or through the C++
// global locale.
enum class LocaleRoute { CLibrary, CxxGlobal };

// A numpunct facet with a comma for the decimal point, a dot between groups and groups of three,
// the form of comma-decimal regions.
class CommaNumpunct : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class UnderCommaLocale : public testing::TestWithParam<LocaleRoute> {
protected:
    void SetUp() override {
        // The name is copied into a std::string, because the pointer setlocale returns may be
        // overwritten by later setlocale calls.
        m_savedC = std::setlocale(LC_ALL, nullptr);
        if (GetParam() == LocaleRoute::CxxGlobal) {
            // A locale built from a facet has no name, so std::locale::global leaves the C
            // library's locale as it was. This route changes only the C++ side.
            std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
            return;
        }
        // Tries each name in turn and keeps the first one that installs and has a comma as its
        // decimal point.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                                 "nl_NL.UTF-8", "ru_RU.UTF-8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr &&
                std::localeconv()->decimal_point[0] == ',')
                return;
        }
        // No candidate worked, so the C locale is put back before the test is skipped.
        std::setlocale(LC_ALL, m_savedC.c_str());
        GTEST_SKIP() << "no comma-decimal C locale installed";
    }

    // Resets both routes whichever one SetUp used, so the following tests start from the classic
    // C++ locale and the saved C locale.
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, m_savedC.c_str());
    }

private:
    std::string m_savedC;
};

TEST_P(UnderCommaLocale, ReadNumberAndTextToSingleStillUseTheDot) {
    EXPECT_EQ(ReadNumber(u"12.5"), 12.5);
    // The comma still ends the number, so "3,5" reads as 3, as it does in the classic locale.
    EXPECT_EQ(ReadNumber(u"3,5"), 3);
    EXPECT_EQ(ReadNumber(u"1.234568E+07"), 12345680);
    EXPECT_EQ(TextToSingle(u" 4.21 "), 4.21f);
    ExpectFailure(NumericErrorKind::TypeMismatch, [] { TextToSingle(u"3,5"); });
    EXPECT_EQ(ToInteger16(u"2.5"), 2);
}

TEST_P(UnderCommaLocale, SingleTextAndFormatNumberStillWriteTheDot) {
    EXPECT_EQ(SingleText(1.0863095f), u"1.08631");
    EXPECT_EQ(SingleText(12345678.0f), u"1.234568E+07");
    EXPECT_EQ(FormatNumber(1234567.891, Pattern::TwoPlaces), u"1234567.89");
    // Grouping still uses a comma and the point a dot, not the facet's dot and comma.
    EXPECT_EQ(FormatNumber(1234567.891, Pattern::GroupedTwoPlaces), u"1,234,567.89");
    EXPECT_EQ(IntegerText(-1234567), u"-1234567");
}

// Found by argument-dependent lookup, so gtest messages name the route instead of printing raw
// bytes.
void PrintTo(LocaleRoute route, std::ostream* out) {
    *out << (route == LocaleRoute::CLibrary ? "CLibrary" : "CxxGlobal");
}

// Gives the suffix of each instantiated test name, so the tests are named
// UnderCommaLocale.<test>/CLibrary and /CxxGlobal.
std::string RouteName(const testing::TestParamInfo<LocaleRoute>& route) {
    return route.param == LocaleRoute::CLibrary ? "CLibrary" : "CxxGlobal";
}

INSTANTIATE_TEST_SUITE_P(CommaLocale, UnderCommaLocale,
                         testing::Values(LocaleRoute::CLibrary, LocaleRoute::CxxGlobal), RouteName);

} // namespace
