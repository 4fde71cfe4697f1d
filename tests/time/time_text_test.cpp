// The time window's sentences and messages in English, the language they are written in, and in
// Hebrew, with its own plural and dual forms.

#include "frame/translations.h"
#include "isolated.h"
#include "time/time_breakdown.h"
#include "time/time_text.h"

#include <QLocale>
#include <QTest>

#include <cstdint>
#include <limits>
#include <optional>

class TimeTextTest : public QObject {
    Q_OBJECT

private slots:
    void breaksTheEntryDownIntoOneSentence_data();
    void breaksTheEntryDownIntoOneSentence();
    void nothingToBreakDownGivesTheEmptyText();
    void buildsEveryErrorOfTheWindow_data();
    void buildsEveryErrorOfTheWindow();
    void namesTheUnits();
};

void TimeTextTest::breaksTheEntryDownIntoOneSentence_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("sentence");
    const auto english = [](const char* entry, const char* sentence) {
        QTest::addRow("en %s", entry) << "en" << entry << sentence;
    };
    english("1", "1 second.");
    english("2", "2 seconds.");
    english("22", "22 seconds.");
    english("60", "1 Minute.");
    english("61", "1 Minute, 1 second.");
    english("120", "2 Minutes.");
    english("3661", "1 hour, 1 Minute, 1 second.");
    english("86400", "1 day.");
    english("90061", "1 day, 1 hour, 1 Minute, 1 second.");
    english("604799", "6 days, 23 hours, 59 Minutes, 59 seconds.");
    english("2419200", "1 month.");
    english("29030400", "1 year.");
    english("31536000", "1 year, 1 month, 1 day.");
    english("64288922", "2 years, 2 months, 2 weeks, 2 days, 2 hours, 2 Minutes, 2 seconds.");
    english("999999999", "34 years, 5 months, 1 week, 3 days, 1 hour, 46 Minutes, 39 seconds.");
    // Halves go away from zero; blanks inside the entry are dropped.
    english("1.5", "2 seconds.");
    english("90.4", "1 Minute, 30 seconds.");
    english("90.5", "1 Minute, 31 seconds.");
    english("1 0", "10 seconds.");
    // Just short of a whole multiple the counts stay exact instead of rounding up.
    english("58060790", "1 year, 11 months, 3 weeks, 6 days, 23 hours, 59 Minutes, 50 seconds.");
    english("29030399", "11 months, 3 weeks, 6 days, 23 hours, 59 Minutes, 59 seconds.");
    english("2.147e9", "73 years, 11 months, 1 week, 6 days, 12 hours, 53 Minutes, 20 seconds.");
    english("2147483647.4",
            "73 years, 11 months, 2 weeks, 5 days, 3 hours, 14 Minutes, 7 seconds.");

    // One is a word after the unit; two is the unit's dual where Hebrew has one (not for minutes
    // and seconds); from three on the count comes first.
    const auto hebrew = [](const char* entry, const char* sentence) {
        QTest::addRow("he %s", entry) << "he" << entry << QString::fromUtf8(sentence);
    };
    hebrew("1", "שנייה אחת.");
    hebrew("2", "2 שניות.");
    hebrew("3", "3 שניות.");
    hebrew("22", "22 שניות.");
    hebrew("60", "דקה אחת.");
    hebrew("61", "דקה אחת, שנייה אחת.");
    hebrew("120", "2 דקות.");
    hebrew("3661", "שעה אחת, דקה אחת, שנייה אחת.");
    hebrew("7200", "שעתיים.");
    hebrew("10800", "3 שעות.");
    hebrew("172800", "יומיים.");
    hebrew("1209600", "שבועיים.");
    hebrew("4838400", "חודשיים.");
    hebrew("58060800", "שנתיים.");
    hebrew("604799", "6 ימים, 23 שעות, 59 דקות, 59 שניות.");
    hebrew("31536000", "שנה אחת, חודש אחד, יום אחד.");
    hebrew("64288922", "שנתיים, חודשיים, שבועיים, יומיים, שעתיים, 2 דקות, 2 שניות.");
    hebrew("999999999", "34 שנים, 5 חודשים, שבוע אחד, 3 ימים, שעה אחת, 46 דקות, 39 שניות.");
}

void TimeTextTest::breaksTheEntryDownIntoOneSentence() {
    QFETCH(QString, language);
    QFETCH(QString, entry);
    QFETCH(QString, sentence);
    QCOMPARE(installTranslations(QLocale(language)), language);
    const std::optional<std::int32_t> total = timecore::SecondsFromEntry(entry.toStdU16String());
    QVERIFY(total.has_value());
    QCOMPARE(BreakdownSentence(*total), sentence);
}

void TimeTextTest::nothingToBreakDownGivesTheEmptyText() {
    for (const char* language : {"en", "he"}) {
        installTranslations(QLocale(QString::fromLatin1(language)));
        for (const std::int32_t total : {0, -1, std::numeric_limits<std::int32_t>::min()})
            QCOMPARE(BreakdownSentence(total), QString());
    }
}

void TimeTextTest::buildsEveryErrorOfTheWindow_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("errNum");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("message");
    const auto row = [](const char* language, int errNum, const char* amount,
                        const QString& message) {
        QTest::addRow("%s error %d, '%s'", language, errNum, amount)
            << language << errNum << amount << message;
    };
    row("en", 0, "40",
        "Error!\r\n\r\nThe number 40 is too big/small.The maximum nuber of years is 32.\r\n"
        "The minimum is 1");
    row("en", 1, "12",
        "Error!\r\n\r\nThe number 12 is too big/small.The maximum nuber of months is 11.\r\n"
        "The minimum is 1");
    row("en", 2, "52",
        "Error!\r\n\r\nThe number 52 is too big/small.The maximum nuber of weeks is 51.\r\n"
        "The minimum is 1");
    row("en", 3, "7",
        "Error!\r\n\r\nThe number 7 is too big/small.The maximum nuber of days is 6.\r\n"
        "The minimum is 1");
    row("en", 4, "24",
        "Error!\r\n\r\nThe number 24 is too big/small.The maximum nuber of hours is 23.\r\n"
        "The minimum is 1");
    row("en", 5, "0",
        "Error!\r\n\r\nThe number 0 is too big/small.The maximum nuber of minutes is 59.\r\n"
        "The minimum is 1");
    row("en", 6, ".5",
        "Error!\r\n\r\nThe number .5 is too big/small.The maximum nuber of seconds is 59.\r\n"
        "The minimum is 1");
    // Errors without a row leave the amount out.
    row("en", 7, "40",
        "Error!\r\n\r\nYou have to enter a value to convert\r\n"
        "or the value you have entered is invalid");
    row("en", 8, "40", "Error!\r\n\r\nYou must select the fields you want to convert");
    // The amount is typed text: a placeholder in it stays as typed.
    row("en", 3, "%2",
        "Error!\r\n\r\nThe number %2 is too big/small.The maximum nuber of days is 6.\r\n"
        "The minimum is 1");

    // The amount as typed keeps its sign before it inside the Hebrew sentence.
    row("he", 0, "-5",
        QString::fromUtf8("שגיאה!\r\n\r\nהמספר ") + isolated("-5") +
            QString::fromUtf8(" גדול או קטן מדי. המספר המרבי של שנים הוא 32.\r\n"
                              "המספר המזערי הוא 1"));
    row("he", 7, "",
        QString::fromUtf8("שגיאה!\r\n\r\nיש להזין ערך להמרה,\r\nאו שהערך שהוזן אינו תקין"));
    row("he", 8, "", QString::fromUtf8("שגיאה!\r\n\r\nיש לסמן את השדות שברצונך להמיר"));
}

void TimeTextTest::buildsEveryErrorOfTheWindow() {
    QFETCH(QString, language);
    QFETCH(int, errNum);
    QFETCH(QString, amount);
    QFETCH(QString, message);
    installTranslations(QLocale(language));
    QCOMPARE(ErrsMessage(errNum, amount), message);
}

void TimeTextTest::namesTheUnits() {
    installTranslations(QLocale(QLocale::English));
    QCOMPARE(TotalTooBigMessage(),
             QStringLiteral("Error!\r\n\r\nThe total is too big to convert."));
    QCOMPARE(UnitCaption(5), QStringLiteral("Minutes"));
    QCOMPARE(UnitName(5), QStringLiteral("minutes"));

    installTranslations(QLocale(QLocale::Hebrew));
    QCOMPARE(TotalTooBigMessage(),
             QString::fromUtf8("שגיאה!\r\n\r\nהסכום הכולל גדול מכדי להמיר אותו."));
    QCOMPARE(UnitCaption(0), QString::fromUtf8("שנים"));
    QCOMPARE(UnitName(6), QString::fromUtf8("שניות"));
}

QTEST_MAIN(TimeTextTest)
#include "time_text_test.moc"
