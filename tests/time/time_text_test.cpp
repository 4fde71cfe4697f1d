// The time window's sentences and messages in English, the language they are written in, and in
// Hebrew, Arabic and Russian, each with its own plural forms, Hebrew's and Arabic's duals among
// them.

#include "frame/translations.h"
#include "left_to_right.h"
#include "time/time_breakdown.h"
#include "time/time_text.h"

#include <QLocale>
#include <QTest>

#include <cstdint>
#include <limits>
#include <optional>

namespace {

// '~' stands for the no-break space that keeps a count on the line of its unit.
QString withNoBreakSpaces(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1Char('~'), QChar(0x00A0));
}

} // namespace

class TimeTextTest : public QObject {
    Q_OBJECT

private slots:
    void breaksTheEntryDownIntoOneSentence_data();
    void breaksTheEntryDownIntoOneSentence();
    void nothingToBreakDownGivesTheEmptyText();
    void writesEveryPluralForm_data();
    void writesEveryPluralForm();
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

    // One is a word after the unit; two is the unit's dual, or "two" spelled out for minutes and
    // seconds; from three on the count comes first. "and" joins the last count, "ו־" before
    // figures.
    const auto hebrew = [](const char* entry, const char* sentence) {
        QTest::addRow("he %s", entry) << "he" << entry << withNoBreakSpaces(sentence);
    };
    hebrew("1", "שנייה~אחת.");
    hebrew("2", "שתי~שניות.");
    hebrew("3", "3~שניות.");
    hebrew("22", "22~שניות.");
    hebrew("60", "דקה~אחת.");
    hebrew("61", "דקה~אחת ושנייה~אחת.");
    hebrew("120", "שתי~דקות.");
    hebrew("3661", "שעה~אחת, דקה~אחת ושנייה~אחת.");
    hebrew("7200", "שעתיים.");
    hebrew("10800", "3~שעות.");
    hebrew("172800", "יומיים.");
    hebrew("1209600", "שבועיים.");
    hebrew("4838400", "חודשיים.");
    hebrew("58060800", "שנתיים.");
    hebrew("604799", "6~ימים, 23~שעות, 59~דקות ו־59~שניות.");
    hebrew("31536000", "שנה~אחת, חודש~אחד ויום~אחד.");
    hebrew("64288922", "שנתיים, חודשיים, שבועיים, יומיים, שעתיים, שתי~דקות ושתי~שניות.");
    hebrew("999999999", "34~שנים, 5~חודשים, שבוע~אחד, 3~ימים, שעה~אחת, 46~דקות ו־39~שניות.");

    // Arabic: one after the unit, the dual for two, the plural from three to ten, the singular
    // from eleven on (accusative up to 99); "و" joins every count, not only the last.
    const auto arabic = [](const char* entry, const char* sentence) {
        QTest::addRow("ar %s", entry) << "ar" << entry << withNoBreakSpaces(sentence);
    };
    arabic("1", "ثانية~واحدة.");
    arabic("2", "ثانيتان.");
    arabic("61", "دقيقة~واحدة وثانية~واحدة.");
    arabic("3661", "ساعة~واحدة ودقيقة~واحدة وثانية~واحدة.");
    arabic("64288922", "سنتان وشهران وأسبوعان ويومان وساعتان ودقيقتان وثانيتان.");
    arabic("999999999", "34~سنة و5~أشهر وأسبوع~واحد و3~أيام وساعة~واحدة و46~دقيقة و39~ثانية.");
    arabic("2147483647.4", "73~سنة و11~شهرًا وأسبوعان و5~أيام و3~ساعات و14~دقيقة و7~ثوانٍ.");

    // Russian: the count first in every form; "и" joins the last count.
    const auto russian = [](const char* entry, const char* sentence) {
        QTest::addRow("ru %s", entry) << "ru" << entry << withNoBreakSpaces(sentence);
    };
    russian("1", "1~секунда.");
    russian("2", "2~секунды.");
    russian("61", "1~минута и 1~секунда.");
    russian("3661", "1~час, 1~минута и 1~секунда.");
    russian("64288922", "2~года, 2~месяца, 2~недели, 2~дня, 2~часа, 2~минуты и 2~секунды.");
    russian("999999999", "34~года, 5~месяцев, 1~неделя, 3~дня, 1~час, 46~минут и 39~секунд.");
    russian("2147483647.4", "73~года, 11~месяцев, 2~недели, 5~дней, 3~часа, 14~минут и 7~секунд.");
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
    for (const char* language : {"en", "he", "ar", "ru"}) {
        installTranslations(QLocale(QString::fromLatin1(language)));
        for (const std::int32_t total : {0, -1, std::numeric_limits<std::int32_t>::min()})
            QCOMPARE(BreakdownSentence(total), QString());
    }
}

void TimeTextTest::writesEveryPluralForm_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("forms");
    // Each unit's count at 0, 1, 2, 3, 11, 21 and 100, and at the largest the windows show: 73
    // years from the largest count of seconds, then 11 months, 3 weeks, 6 days, 23 hours, 59
    // minutes and 59 seconds. These cover every plural form of the three languages: Arabic's
    // zero, one, two, few (3 to 10), many (11 to 99) and other (100); Russian's one (1, 21), few
    // (2, 3) and many (0, 11, 100).
    const auto row = [](const char* language, int unit, std::initializer_list<const char*> forms) {
        QStringList texts;
        for (const char* form : forms)
            texts.append(withNoBreakSpaces(form));
        QTest::addRow("%s unit %d", language, unit) << language << unit << texts;
    };
    row("he", 0,
        {"0~שנים", "שנה~אחת", "שנתיים", "3~שנים", "11~שנים", "21~שנים", "100~שנים", "73~שנים"});
    row("he", 5,
        {"0~דקות", "דקה~אחת", "שתי~דקות", "3~דקות", "11~דקות", "21~דקות", "100~דקות", "59~דקות"});
    row("ar", 0,
        {"0~سنة", "سنة~واحدة", "سنتان", "3~سنوات", "11~سنة", "21~سنة", "100~سنة", "73~سنة"});
    row("ar", 1,
        {"0~شهر", "شهر~واحد", "شهران", "3~أشهر", "11~شهرًا", "21~شهرًا", "100~شهر", "11~شهرًا"});
    row("ar", 2,
        {"0~أسبوع", "أسبوع~واحد", "أسبوعان", "3~أسابيع", "11~أسبوعًا", "21~أسبوعًا", "100~أسبوع",
         "3~أسابيع"});
    row("ar", 3,
        {"0~يوم", "يوم~واحد", "يومان", "3~أيام", "11~يومًا", "21~يومًا", "100~يوم", "6~أيام"});
    row("ar", 4,
        {"0~ساعة", "ساعة~واحدة", "ساعتان", "3~ساعات", "11~ساعة", "21~ساعة", "100~ساعة", "23~ساعة"});
    row("ar", 5,
        {"0~دقيقة", "دقيقة~واحدة", "دقيقتان", "3~دقائق", "11~دقيقة", "21~دقيقة", "100~دقيقة",
         "59~دقيقة"});
    row("ar", 6,
        {"0~ثانية", "ثانية~واحدة", "ثانيتان", "3~ثوانٍ", "11~ثانية", "21~ثانية", "100~ثانية",
         "59~ثانية"});
    row("ru", 0, {"0~лет", "1~год", "2~года", "3~года", "11~лет", "21~год", "100~лет", "73~года"});
    row("ru", 1,
        {"0~месяцев", "1~месяц", "2~месяца", "3~месяца", "11~месяцев", "21~месяц", "100~месяцев",
         "11~месяцев"});
    row("ru", 2,
        {"0~недель", "1~неделя", "2~недели", "3~недели", "11~недель", "21~неделя", "100~недель",
         "3~недели"});
    row("ru", 3,
        {"0~дней", "1~день", "2~дня", "3~дня", "11~дней", "21~день", "100~дней", "6~дней"});
    row("ru", 4,
        {"0~часов", "1~час", "2~часа", "3~часа", "11~часов", "21~час", "100~часов", "23~часа"});
    row("ru", 5,
        {"0~минут", "1~минута", "2~минуты", "3~минуты", "11~минут", "21~минута", "100~минут",
         "59~минут"});
    row("ru", 6,
        {"0~секунд", "1~секунда", "2~секунды", "3~секунды", "11~секунд", "21~секунда", "100~секунд",
         "59~секунд"});
}

void TimeTextTest::writesEveryPluralForm() {
    QFETCH(QString, language);
    QFETCH(int, unit);
    QFETCH(QStringList, forms);
    constexpr int kLargest[] = {73, 11, 3, 6, 23, 59, 59};
    const int counts[] = {0, 1, 2, 3, 11, 21, 100, kLargest[unit]};
    QCOMPARE(installTranslations(QLocale(language)), language);
    QStringList written;
    for (const int count : counts)
        written.append(CountText(static_cast<std::size_t>(unit), count));
    QCOMPARE(written, forms);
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

    // The amount as typed keeps its sign before it inside the Hebrew and Arabic sentences.
    row("he", 0, "-5",
        QString::fromUtf8("שגיאה!\r\n\r\nהמספר ") + leftToRight("-5") +
            QString::fromUtf8(" מחוץ לטווח.\r\nמספר השנים צריך להיות בין 1 ל־32."));
    row("he", 7, "",
        QString::fromUtf8("שגיאה!\r\n\r\nלא הוזן ערך להמרה,\r\nאו שהערך שהוזן אינו תקין."));
    row("he", 8, "", QString::fromUtf8("שגיאה!\r\n\r\nיש לסמן את השדות להמרה."));
    row("ar", 0, "-5",
        QString::fromUtf8("خطأ!\r\n\r\nالعدد ") + leftToRight("-5") +
            QString::fromUtf8(" خارج النطاق. الحد الأقصى لعدد السنوات هو 32.\r\n"
                              "الحد الأدنى هو 1."));
    row("ar", 7, "",
        QString::fromUtf8("خطأ!\r\n\r\nلم تُدخَل قيمة لتحويلها،\r\n"
                          "أو أن القيمة المُدخَلة غير صالحة."));
    row("ar", 8, "", QString::fromUtf8("خطأ!\r\n\r\nيجب تحديد الحقول التي تريد تحويلها"));
    row("ru", 0, "-5",
        QString::fromUtf8("Ошибка\r\n\r\nЧисло -5 вне допустимого диапазона:\r\n"
                          "число лет должно быть от 1 до 32."));
    row("ru", 7, "",
        QString::fromUtf8("Ошибка\r\n\r\nНе введено значение для пересчёта\r\n"
                          "или введённое значение недопустимо."));
    row("ru", 8, "", QString::fromUtf8("Ошибка\r\n\r\nОтметьте поля, которые нужно пересчитать"));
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

    // The names stand where a sentence counts them: "the number of years", "число лет".
    installTranslations(QLocale(QLocale::Arabic));
    QCOMPARE(UnitCaption(0), QString::fromUtf8("سنوات"));
    QCOMPARE(UnitName(6), QString::fromUtf8("الثواني"));
    installTranslations(QLocale(QLocale::Russian));
    QCOMPARE(UnitCaption(0), QString::fromUtf8("Годы"));
    QCOMPARE(UnitName(6), QString::fromUtf8("секунд"));
}

QTEST_MAIN(TimeTextTest)
#include "time_text_test.moc"
