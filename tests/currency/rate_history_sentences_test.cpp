// The rate history's sentences in English and in Hebrew: days in the short form of the language,
// with the year in full, weekdays named as the language names them, numbers set left to right in
// Hebrew.

#include "currency/currency_names.h"
#include "currency/rate_history_sentences.h"
#include "frame/translations.h"
#include "left_to_right.h"

#include <QLocale>
#include <QTest>

namespace {

// The Friday whose rate every sentence names; its rate, stored as 3.672, is expected as 3.6720,
// padded to four decimals.
const ReferenceRate kFriday{3.672f, QDate(2026, 12, 11)};
// Two days after kFriday, a day with no rate of its own, so the sentences say the Friday's rate is
// in force on it.
const QDate kSunday(2026, 12, 13);

// The Hebrew expectations are UTF-8 literals in this file; reading them with fromUtf8 lets them be
// joined with the QString runs made by leftToRight.
QString hebrew(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

// Each test installs the row's language before calling the sentence functions, since the expected
// texts differ only by that language.
class RateHistorySentencesTest : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot adds rows by name, and QtTest runs the slot of the same name once per row,
    // reading the row's columns by QFETCH.
    void saysTheDayAndItsRate_data();
    void saysTheDayAndItsRate();
    void countsTheRates_data();
    void countsTheRates();
    void saysWhyADayIsRefused_data();
    void saysWhyADayIsRefused();
    void namesTheChosenCurrency_data();
    void namesTheChosenCurrency();
    void writesEveryRateWithItsDigits_data();
    void writesEveryRateWithItsDigits();
};

void RateHistorySentencesTest::saysTheDayAndItsRate_data() {
    // One column for each sentence the dialog shows about a chosen day, in the order the test slot
    // compares them.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("noRate");
    QTest::addColumn<QString>("fetchingUpTo");
    QTest::addColumn<QString>("fetchingFrom");
    QTest::addColumn<QString>("notFetched");
    QTest::addColumn<QString>("notFetchedYet");

    // English shows days in the ISO form and the rate with four decimals, the dollar marked "$USD"
    // and the shekel "₪Nis".
    QTest::newRow("en") << "en"
                        << "2026-12-11: 3.6720"
                        << QStringLiteral("Rate of 2026-12-11: 1 $USD = 3.6720 ₪Nis")
                        << QStringLiteral("No rate was published on 2026-12-13, a Sunday; the rate "
                                          "of 2026-12-11 is in force: 1 $USD = 3.6720 ₪Nis.")
                        << QStringLiteral("Fetching the rates up to 2026-12-13…")
                        << QStringLiteral("Fetching the rates from 2026-12-13 on…")
                        << QStringLiteral("Shown are the rates kept earlier; those from 2026-12-13 "
                                          "on may be missing.\nThe failure.")
                        << QStringLiteral("The rate of 2026-12-13 has not been fetched yet.");
    // Hebrew shows days as day.month.year; each number goes through leftToRight, as the Hebrew
    // sentences set their numbers apart from the right-to-left text around them.
    const QString friday = leftToRight(QStringLiteral("11.12.2026"));
    const QString sunday = leftToRight(QStringLiteral("13.12.2026"));
    const QString rate = leftToRight(QStringLiteral("3.6720"));
    // The point's text is the day, a colon and the rate; in the sentences the "1" is set apart as
    // well, and each currency sign follows a no-break space.
    QTest::newRow("he") << "he" << friday + QStringLiteral(": ") + rate
                        << hebrew("השער ליום ") + friday + hebrew(": ") + leftToRight("1") +
                               hebrew("\u00a0$ = ") + rate + hebrew("\u00a0₪")
                        << hebrew("לא פורסם שער ב־") + sunday +
                               hebrew(", יום ראשון; בתוקף השער ליום ") + friday + hebrew(": ") +
                               leftToRight("1") + hebrew("\u00a0$ = ") + rate + hebrew("\u00a0₪.")
                        << hebrew("מביא את השערים עד ") + sunday + hebrew("…")
                        << hebrew("מביא את השערים מ־") + sunday + hebrew(" ואילך…")
                        << hebrew("מוצגים השערים שנשמרו קודם; ייתכן שחסרים השערים מ־") + sunday +
                               hebrew(" ואילך.\nThe failure.")
                        << hebrew("השער ליום ") + sunday + hebrew(" עדיין לא הובא.");
}

// QFETCH takes each column by its name, so the names and types here must match those added in the
// _data slot.
void RateHistorySentencesTest::saysTheDayAndItsRate() {
    QFETCH(QString, language);
    QFETCH(QString, point);
    QFETCH(QString, chosen);
    QFETCH(QString, noRate);
    QFETCH(QString, fetchingUpTo);
    QFETCH(QString, fetchingFrom);
    QFETCH(QString, notFetched);
    QFETCH(QString, notFetchedYet);
    installTranslations(QLocale(language));
    QCOMPARE(PointText(kFriday), point);
    QCOMPARE(ChosenRateText(kFriday), chosen);
    QCOMPARE(NoRateText(kSunday, kFriday), noRate);
    QCOMPARE(FetchingUpToText(kSunday), fetchingUpTo);
    QCOMPARE(FetchingFromText(kSunday), fetchingFrom);
    // NotFetchedText ends with the failure's own text on a line of its own, left untranslated in
    // every row.
    QCOMPARE(NotFetchedText(kSunday, QStringLiteral("The failure.")), notFetched);
    QCOMPARE(NotFetchedYetText(kSunday), notFetchedYet);
}

// Rows with one rate and with several check the singular and plural forms of both the summary and
// the fetching sentence.
void RateHistorySentencesTest::countsTheRates_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("fetching");
    // With all rates equal, the lowest, the highest and the latest are all put on the last day,
    // the Friday.
    QTest::newRow("en, one") << "en" << 1
                             << "1 rate from 2026-12-11 to 2026-12-11: lowest 3.6720 on "
                                "2026-12-11, highest 3.6720 on 2026-12-11, latest 3.6720 on "
                                "2026-12-11."
                             << QStringLiteral("Fetching the rates of the last day…");
    QTest::newRow("en, two") << "en" << 2
                             << "2 rates from 2026-12-10 to 2026-12-11: lowest 3.6720 on "
                                "2026-12-11, highest 3.6720 on 2026-12-11, latest 3.6720 on "
                                "2026-12-11."
                             << QStringLiteral("Fetching the rates of the last 2 days…");
    const QString friday = leftToRight(QStringLiteral("11.12.2026"));
    const QString rate = leftToRight(QStringLiteral("3.6720"));
    // The three marks are the same in both Hebrew rows, since every row ends its rates on the
    // Friday at one rate.
    const QString marks = hebrew(": הנמוך ביותר ") + rate + hebrew(" (ב־") + friday +
                          hebrew("), הגבוה ביותר ") + rate + hebrew(" (ב־") + friday +
                          hebrew("), האחרון ") + rate + hebrew(" (ב־") + friday + hebrew(").");
    QTest::newRow("he, one") << "he" << 1
                             << hebrew("שער אחד מ־") + friday + hebrew(" עד ") + friday + marks
                             << hebrew("מביא את השערים של היום האחרון…");
    // Ninety rates ending on the Friday start 89 days before it; the Hebrew day is written without
    // leading zeros.
    QTest::newRow("he, 90") << "he" << 90
                            << hebrew("90 שערים מ־") + leftToRight("13.9.2026") + hebrew(" עד ") +
                                   friday + marks
                            << hebrew("מביא את השערים של 90 הימים האחרונים…");
}

// FetchingRecentText(1) says "the last day" rather than a count of one day.
void RateHistorySentencesTest::countsTheRates() {
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, summary);
    QFETCH(QString, fetching);
    installTranslations(QLocale(language));
    // count days up to the Friday, all at one rate.
    RateSeries series;
    // Counting i down from count - 1 builds the days in ascending order: for a count of 2, the day
    // before the Friday comes first, then the Friday.
    for (int i = count - 1; i >= 0; --i)
        series.push_back({kFriday.rate, kFriday.day.addDays(-i)});
    QCOMPARE(SeriesSummary(series), summary);
    QCOMPARE(FetchingRecentText(count), fetching);
}

// A Russian row is added here, to check its dotted day form in the refusals as well.
void RateHistorySentencesTest::saysWhyADayIsRefused_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("notADay");
    QTest::addColumn<QString>("toCome");
    QTest::addColumn<QString>("earliest");
    QTest::newRow("en") << "en" << QStringLiteral("That is not a day: type one as 2026-12-13.")
                        << QStringLiteral("2026-12-13 is a day still to come.")
                        << QStringLiteral("The rates reach back only to 2026-12-11.");
    const QString friday = leftToRight(QStringLiteral("11.12.2026"));
    const QString sunday = leftToRight(QStringLiteral("13.12.2026"));
    QTest::newRow("he") << "he" << hebrew("זה אינו תאריך: יש להקליד תאריך בצורה ") + sunday + u'.'
                        << hebrew("התאריך ") + sunday + hebrew(" עוד לא הגיע.")
                        << hebrew("השערים זמינים רק מ־") + friday + hebrew(" ואילך.");
    QTest::newRow("ru") << "ru" << QStringLiteral("Это не дата: введите дату в виде 13.12.2026.")
                        << QStringLiteral("Дата 13.12.2026 ещё не наступила.")
                        << QStringLiteral("Курсы доступны только начиная с 11.12.2026.");
}

void RateHistorySentencesTest::saysWhyADayIsRefused() {
    QFETCH(QString, language);
    QFETCH(QString, notADay);
    QFETCH(QString, toCome);
    QFETCH(QString, earliest);
    installTranslations(QLocale(language));
    // NotADayText shows the day it is given as the example of the form to type, here kSunday.
    QCOMPARE(NotADayText(kSunday), notADay);
    QCOMPARE(DayToComeText(kSunday), toCome);
    QCOMPARE(EarliestDayText(kFriday.day), earliest);
}

// The currency chosen in the window is the one named, as the window's sentences name it, and its
// rate is written with its digits however small.
void RateHistorySentencesTest::namesTheChosenCurrency_data() {
    // The currency is taken by its code, and each sentence is checked with that currency's sign or
    // code and its name.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("noRate");
    QTest::addColumn<QString>("unit");
    // The euro has a sign, so its mark is the sign and the code together, as the dollar's is.
    QTest::newRow("en, euro") << "en"
                              << "EUR" << 4.0783f
                              << QStringLiteral("Rate of 2026-12-11: 1 €EUR = 4.0783 ₪Nis")
                              << QStringLiteral(
                                     "No rate was published on 2026-12-13, a Sunday; the "
                                     "rate of 2026-12-11 is in force: 1 €EUR = 4.0783 "
                                     "₪Nis.")
                              << "in new shekels for one euro";
    // For the Swiss franc only the code is written, and 4.1 is padded to 4.1000.
    QTest::newRow("en, Swiss franc")
        << "en"
        << "CHF" << 4.1f << QStringLiteral("Rate of 2026-12-11: 1 CHF = 4.1000 ₪Nis")
        << QStringLiteral("No rate was published on 2026-12-13, a Sunday; the rate of 2026-12-11 "
                          "is in force: 1 CHF = 4.1000 ₪Nis.")
        << "in new shekels for one Swiss franc";
    // The yen's rate, 0.0236, still shows four digits of its own at four decimals.
    QTest::newRow("en, yen") << "en"
                             << "JPY" << 0.0236f
                             << QStringLiteral("Rate of 2026-12-11: 1 ¥JPY = 0.0236 ₪Nis")
                             << QStringLiteral("No rate was published on 2026-12-13, a Sunday; the "
                                               "rate of 2026-12-11 is in force: 1 ¥JPY = 0.0236 "
                                               "₪Nis.")
                             << "in new shekels for one Japanese yen";
    const QString friday = leftToRight(QStringLiteral("11.12.2026"));
    const QString sunday = leftToRight(QStringLiteral("13.12.2026"));
    QTest::newRow("he, euro") << "he"
                              << "EUR" << 4.0783f
                              << hebrew("השער ליום ") + friday + hebrew(": ") + leftToRight("1") +
                                     hebrew("\u00a0€ = ") + leftToRight("4.0783") +
                                     hebrew("\u00a0₪")
                              << hebrew("לא פורסם שער ב־") + sunday +
                                     hebrew(", יום ראשון; בתוקף השער ליום ") + friday +
                                     hebrew(": ") + leftToRight("1") + hebrew("\u00a0€ = ") +
                                     leftToRight("4.0783") + hebrew("\u00a0₪.")
                              << hebrew("בשקלים חדשים לאירו אחד");
    // 0.00004 needs five decimals; in Hebrew, "LBP" is its own left-to-right run, joined to the
    // rate by a plain " = ".
    QTest::newRow("he, Lebanese pound")
        << "he"
        << "LBP" << 0.00004f
        << hebrew("השער ליום ") + friday + hebrew(": ") + leftToRight("1") + u'\u00a0' +
               leftToRight("LBP") + QStringLiteral(" = ") + leftToRight("0.00004") +
               hebrew("\u00a0₪")
        << hebrew("לא פורסם שער ב־") + sunday + hebrew(", יום ראשון; בתוקף השער ליום ") + friday +
               hebrew(": ") + leftToRight("1") + u'\u00a0' + leftToRight("LBP") +
               QStringLiteral(" = ") + leftToRight("0.00004") + hebrew("\u00a0₪.")
        << hebrew("בשקלים חדשים ללירה לבנונית אחת");
    // Russian names the weekday in brackets and takes no leftToRight runs, as the row's single
    // literal shows.
    QTest::newRow("ru, Lebanese pound")
        << "ru"
        << "LBP" << 0.00004f << QStringLiteral("Курс на 11.12.2026: 1\u00a0LBP = 0.00004\u00a0₪")
        << QStringLiteral("На 13.12.2026 (воскресенье) курс не публиковался; действует курс на "
                          "11.12.2026: 1\u00a0LBP = 0.00004\u00a0₪.")
        << QStringLiteral("новых шекелей за 1\u00a0ливанский фунт");
}

void RateHistorySentencesTest::namesTheChosenCurrency() {
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(float, rate);
    QFETCH(QString, chosen);
    QFETCH(QString, noRate);
    QFETCH(QString, unit);
    installTranslations(QLocale(language));
    // value() assumes CurrencyOf knows the row's code; every row names one it is expected to know.
    const Currency currency = CurrencyOf(code.toStdString()).value();
    // Only the rate comes from the row; the day stays the Friday, so the texts differ from
    // saysTheDayAndItsRate only in currency and rate.
    const ReferenceRate friday{rate, kFriday.day};
    QCOMPARE(ChosenRateText(friday, currency), chosen);
    QCOMPARE(NoRateText(kSunday, friday, currency), noRate);
    QCOMPARE(RateUnitText(currency), unit);
}

// Four decimals while they give four digits of the rate; a smaller rate, the yen's or the Lebanese
// pound's, with as many as its digits need, on the chart's marks and level line as well.
void RateHistorySentencesTest::writesEveryRateWithItsDigits_data() {
    // Each row pairs a rate with the digits every rate text must show for it.
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("text");
    // Rates down to 0.0753 keep four decimals, zero-padded as 0.5 becomes 0.5000.
    QTest::newRow("dollar") << 3.672f << "3.6720";
    QTest::newRow("krone") << 0.5f << "0.5000";
    QTest::newRow("tenth") << 0.1f << "0.1000";
    QTest::newRow("Egyptian pound") << 0.0753f << "0.0753";
    // The yen's 0.023612 shows six decimals, and the Lebanese pound's 0.0000402 seven, so that
    // none of their digits are lost.
    QTest::newRow("yen") << 0.023612f << "0.023612";
    QTest::newRow("Lebanese pound") << 0.0000402f << "0.0000402";
}

// One rate text is checked in four places: the history's rate, a chart mark after "Lowest", the
// level line after "In use", and a point's name after its day.
void RateHistorySentencesTest::writesEveryRateWithItsDigits() {
    QFETCH(float, rate);
    QFETCH(QString, text);
    // English is installed because every expected text in this test is the English one.
    installTranslations(QLocale(QStringLiteral("en")));
    QCOMPARE(HistoryRateText(rate), text);
    QCOMPARE(MarkText({0, true, false, false}, rate), QStringLiteral("Lowest ") + text);
    QCOMPARE(InUseText(rate, 0), QStringLiteral("In use ") + text);
    QCOMPARE(PointText({rate, kFriday.day}), QStringLiteral("2026-12-11: ") + text);
}

// QTEST_MAIN builds the application and runs every private slot in order, each _data slot feeding
// its test.
QTEST_MAIN(RateHistorySentencesTest)
#include "rate_history_sentences_test.moc"
