// A typed day is read whole, in the field's pattern or in ISO order, and a text that is not one
// whole day of the calendar gives nothing rather than another day.

#include "currency/typed_day.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(TypedDay, ReadsTheWholeTextOrNothing) {
    struct Row {
        const char* name;
        const char16_t* text;
        const char16_t* pattern;
        std::optional<QDate> day;
    };
    const QDate day(2015, 1, 3);
    const Row rows[] = {
        {"ISO, as English shows it", u"2015-01-03", u"yyyy-MM-dd", day},
        {"ISO in a day-first language", u"2015-01-03", u"d.M.yyyy", day},
        {"as Hebrew shows it", u"3.1.2015", u"d.M.yyyy", day},
        {"as Russian shows it", u"03.01.2015", u"dd.MM.yyyy", day},
        // The marks of direction the pattern writes are not typed, and are overlooked when pasted.
        {"as Arabic shows it, typed", u"3/1/2015", u"d\u200F/M\u200F/yyyy", day},
        {"as Arabic shows it, pasted", u"3\u200F/1\u200F/2015", u"d\u200F/M\u200F/yyyy", day},
        {"Arabic-Indic digits", u"\u0663/\u0661/\u0662\u0660\u0661\u0665", u"d\u200F/M\u200F/yyyy",
         day},
        {"eight digits, year first", u"20150103", u"yyyy-MM-dd", day},
        {"eight digits, day first", u"03012015", u"dd.MM.yyyy", day},
        {"spaces around", u"  2015-01-03 ", u"yyyy-MM-dd", day},
        {"no leading zeros", u"2015-1-3", u"yyyy-MM-dd", day},
        {"another separator", u"2015/01/03", u"yyyy-MM-dd", day},
        {"eight digits in the other order", u"20150103", u"dd.MM.yyyy", std::nullopt},
        {"year and month", u"2015-01", u"yyyy-MM-dd", std::nullopt},
        {"a separator at the end", u"2015-01-", u"yyyy-MM-dd", std::nullopt},
        {"four parts", u"2015-01-03-1", u"yyyy-MM-dd", std::nullopt},
        {"30 February", u"2026-02-30", u"yyyy-MM-dd", std::nullopt},
        {"30 February, eight digits", u"20260230", u"yyyy-MM-dd", std::nullopt},
        {"29 February of a common year", u"29.02.2026", u"dd.MM.yyyy", std::nullopt},
        {"month 13", u"2015-13-01", u"yyyy-MM-dd", std::nullopt},
        {"a two-digit year", u"03.01.15", u"dd.MM.yyyy", std::nullopt},
        {"a three-digit day", u"2015-01-003", u"yyyy-MM-dd", std::nullopt},
        {"a letter", u"2015-01-03x", u"yyyy-MM-dd", std::nullopt},
        {"nothing", u"", u"yyyy-MM-dd", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TypedDay(QString::fromUtf16(row.text), QString::fromUtf16(row.pattern)), row.day);
    }
    EXPECT_EQ(TypedDay(QStringLiteral("29.02.2024"), QStringLiteral("dd.MM.yyyy")),
              QDate(2024, 2, 29));
}

} // namespace
