// The rate history's sentences in English and in Hebrew: days in the short form of the language,
// with the year in full, weekdays named as the language names them, numbers set left to right in
// Hebrew.

#include "currency/rate_history_sentences.h"
#include "frame/translations.h"
#include "left_to_right.h"

#include <QLocale>
#include <QTest>

namespace {

const ReferenceRate kFriday{3.672f, QDate(2026, 12, 11)};
const QDate kSunday(2026, 12, 13);

QString hebrew(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

class RateHistorySentencesTest : public QObject {
    Q_OBJECT

private slots:
    void saysTheDayAndItsRate_data();
    void saysTheDayAndItsRate();
    void countsTheRates_data();
    void countsTheRates();
    void saysWhyADayIsRefused_data();
    void saysWhyADayIsRefused();
};

void RateHistorySentencesTest::saysTheDayAndItsRate_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("noRate");
    QTest::addColumn<QString>("fetchingUpTo");
    QTest::addColumn<QString>("fetchingFrom");
    QTest::addColumn<QString>("notFetched");

    QTest::newRow("en") << "en"
                        << "2026-12-11: 3.6720"
                        << QStringLiteral("Rate of 2026-12-11: 1 $USD = 3.6720 ₪Nis")
                        << QStringLiteral("No rate was published on 2026-12-13, a Sunday; the rate "
                                          "of 2026-12-11 is in force: 1 $USD = 3.6720 ₪Nis.")
                        << QStringLiteral("Fetching the rates up to 2026-12-13…")
                        << QStringLiteral("Fetching the rates from 2026-12-13 on…")
                        << QStringLiteral("Shown are the rates kept earlier; those from 2026-12-13 "
                                          "on may be missing.\nThe failure.");
    const QString friday = leftToRight(QStringLiteral("11.12.2026"));
    const QString sunday = leftToRight(QStringLiteral("13.12.2026"));
    const QString rate = leftToRight(QStringLiteral("3.6720"));
    QTest::newRow("he") << "he" << friday + QStringLiteral(": ") + rate
                        << hebrew("השער ליום ") + friday + hebrew(": ") + leftToRight("1") +
                               hebrew("\u00a0$ = ") + rate + hebrew("\u00a0₪")
                        << hebrew("לא פורסם שער ב־") + sunday +
                               hebrew(", יום ראשון; בתוקף השער ליום ") + friday + hebrew(": ") +
                               leftToRight("1") + hebrew("\u00a0$ = ") + rate + hebrew("\u00a0₪.")
                        << hebrew("מביא את השערים עד ") + sunday + hebrew("…")
                        << hebrew("מביא את השערים מ־") + sunday + hebrew(" ואילך…")
                        << hebrew("מוצגים השערים שנשמרו קודם; ייתכן שחסרים השערים מ־") + sunday +
                               hebrew(" ואילך.\nThe failure.");
}

void RateHistorySentencesTest::saysTheDayAndItsRate() {
    QFETCH(QString, language);
    QFETCH(QString, point);
    QFETCH(QString, chosen);
    QFETCH(QString, noRate);
    QFETCH(QString, fetchingUpTo);
    QFETCH(QString, fetchingFrom);
    QFETCH(QString, notFetched);
    installTranslations(QLocale(language));
    QCOMPARE(PointText(kFriday), point);
    QCOMPARE(ChosenRateText(kFriday), chosen);
    QCOMPARE(NoRateText(kSunday, kFriday), noRate);
    QCOMPARE(FetchingUpToText(kSunday), fetchingUpTo);
    QCOMPARE(FetchingFromText(kSunday), fetchingFrom);
    QCOMPARE(NotFetchedText(kSunday, QStringLiteral("The failure.")), notFetched);
}

void RateHistorySentencesTest::countsTheRates_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("fetching");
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
    const QString marks = hebrew(": הנמוך ביותר ") + rate + hebrew(" (ב־") + friday +
                          hebrew("), הגבוה ביותר ") + rate + hebrew(" (ב־") + friday +
                          hebrew("), האחרון ") + rate + hebrew(" (ב־") + friday + hebrew(").");
    QTest::newRow("he, one") << "he" << 1
                             << hebrew("שער אחד מ־") + friday + hebrew(" עד ") + friday + marks
                             << hebrew("מביא את השערים של היום האחרון…");
    QTest::newRow("he, 90") << "he" << 90
                            << hebrew("90 שערים מ־") + leftToRight("13.9.2026") + hebrew(" עד ") +
                                   friday + marks
                            << hebrew("מביא את השערים של 90 הימים האחרונים…");
}

void RateHistorySentencesTest::countsTheRates() {
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, summary);
    QFETCH(QString, fetching);
    installTranslations(QLocale(language));
    // count days up to the Friday, all at one rate.
    RateSeries series;
    for (int i = count - 1; i >= 0; --i)
        series.push_back({kFriday.rate, kFriday.day.addDays(-i)});
    QCOMPARE(SeriesSummary(series), summary);
    QCOMPARE(FetchingRecentText(count), fetching);
}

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
    QCOMPARE(NotADayText(kSunday), notADay);
    QCOMPARE(DayToComeText(kSunday), toCome);
    QCOMPARE(EarliestDayText(kFriday.day), earliest);
}

QTEST_MAIN(RateHistorySentencesTest)
#include "rate_history_sentences_test.moc"
