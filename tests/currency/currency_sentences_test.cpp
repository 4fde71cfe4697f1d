// The currency window's sentences in English, the language they are written in, and in Hebrew,
// Arabic and Russian: right to left every number keeps its sign and its place beside its
// currency, no line breaks between a number and its sign in any of the three, and Russian parts
// the groups of three digits with a no-break space, as ',' is its decimal mark.

#include "currency/currency_sentences.h"
#include "frame/translations.h"
#include "left_to_right.h"

#include <QLocale>
#include <QTest>

using currency::Direction;

// QtTest data-driven cases: each _data slot fills a table, and QtTest runs the slot of the same
// name once per row, reading the columns with QFETCH by the same names and types.
class CurrencySentencesTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheRate_data();
    void showsTheRate();
    void showsTheConvertedAmount_data();
    void showsTheConvertedAmount();
    void namesAnotherCurrencyAsTheDollar_data();
    void namesAnotherCurrencyAsTheDollar();
};

void CurrencySentencesTest::showsTheRate_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("caption");
    // Rates print with only the digits they need: 4.21 stays 4.21, and 0 prints as 0 with no
    // trailing zeros.
    QTest::newRow("en 4.21") << "en" << 4.21f
                             << QStringLiteral("Current currency: 1 $USD = 4.21 ₪Nis");
    QTest::newRow("en 0") << "en" << 0.0f << QStringLiteral("Current currency: 1 $USD = 0 ₪Nis");
    // A rate this large switches to exponent form with seven significant digits, so 12345678
    // becomes 1.234568E+07.
    QTest::newRow("en 12345678") << "en" << 12345678.0f
                                 << QStringLiteral("Current currency: 1 $USD = 1.234568E+07 ₪Nis");

    // The Hebrew caption's pattern. %1 takes the rate, wrapped by leftToRight just as the 1 before
    // it is, so each row differs only in that number.
    const QString hebrew = QStringLiteral("השער הנוכחי: ") + leftToRight(QStringLiteral("1")) +
                           QStringLiteral("\u00a0$ = %1\u00a0₪");
    QTest::newRow("he 4.21") << "he" << 4.21f << hebrew.arg(leftToRight(QStringLiteral("4.21")));
    // The negative rate shows that its '-' is expected inside the leftToRight wrapping, together
    // with the digits.
    QTest::newRow("he -4.21") << "he" << -4.21f << hebrew.arg(leftToRight(QStringLiteral("-4.21")));
    QTest::newRow("he 12345678") << "he" << 12345678.0f
                                 << hebrew.arg(leftToRight(QStringLiteral("1.234568E+07")));

    const QString arabic = QStringLiteral("سعر الصرف الحالي: ") + leftToRight(QStringLiteral("1")) +
                           QStringLiteral("\u00a0$ = %1\u00a0₪");
    QTest::newRow("ar 4.21") << "ar" << 4.21f << arabic.arg(leftToRight(QStringLiteral("4.21")));
    QTest::newRow("ar -4.21") << "ar" << -4.21f << arabic.arg(leftToRight(QStringLiteral("-4.21")));
    // Russian rows use no leftToRight wrapping; only the spaces that tie each number to its
    // currency sign change to no-break spaces.
    QTest::newRow("ru 4.21") << "ru" << 4.21f
                             << QStringLiteral("Текущий курс: 1\u00a0$ = 4.21\u00a0₪");
}

// Installs the row's language, then compares the whole caption that RateCaption builds for the
// rate.
void CurrencySentencesTest::showsTheRate() {
    QFETCH(QString, language);
    QFETCH(float, rate);
    QFETCH(QString, caption);
    // Comparing the installed language with the one asked for makes a row fail when that language
    // was not installed, instead of letting another language's text be checked.
    QCOMPARE(installTranslations(QLocale(language)), language);
    QCOMPARE(RateCaption(rate), caption);
}

void CurrencySentencesTest::showsTheConvertedAmount_data() {
    QTest::addColumn<QString>("language");
    // Direction is stored as an int and cast back in showsTheConvertedAmount, so the column needs
    // only a type QTest already knows how to hold.
    QTest::addColumn<int>("direction");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("sentence");
    // The tag names the language, the source currency, the rate and the quoted amount, so rows
    // that differ only in blanks inside the amount still get distinct, readable tags.
    const auto row = [](const char* language, Direction direction, float rate, const char* amount,
                        const QString& sentence) {
        QTest::addRow("%s %s at %g, '%s'", language,
                      direction == Direction::DollarsToShekels ? "$" : "Nis", double(rate), amount)
            << language << int(direction) << rate << amount << sentence;
    };
    const Direction toShekels = Direction::DollarsToShekels;
    const Direction toDollars = Direction::ShekelsToDollars;
    // 2.5 dollars at 3.8 give 9.5 shekels, printed without trailing zeros.
    row("en", toShekels, 3.8f, "2.5", QStringLiteral("Converted value: 2.5 $USD = 9.5 ₪Nis"));
    // A lone '-' holds no digits, and the converted side shows 0 rather than an error.
    row("en", toShekels, 4.21f, "-", QStringLiteral("Converted value: - $USD = 0 ₪Nis"));
    // The amount stands as typed, blanks and all, though it is read without them.
    row("en", toShekels, 4.21f, " 1 0 ", QStringLiteral("Converted value:  1 0  $USD = 42.1 ₪Nis"));
    // Rounds to zero: no "-" and no empty number.
    row("en", toShekels, 4.21f, "-.001", QStringLiteral("Converted value: -.001 $USD = 0 ₪Nis"));
    // A dollar rate of 0 simply multiplies to 0; only dividing by it, shekels to dollars, is
    // refused, as the ConvertedAmount tests show.
    row("en", toShekels, 0.0f, "5", QStringLiteral("Converted value: 5 $USD = 0 ₪Nis"));
    // 1000000 / 4.21 = 237529.69 after rounding to two places, written with ',' between thousands,
    // while the typed amount keeps no separators.
    row("en", toDollars, 4.21f, "1000000",
        QStringLiteral("Converted value: 1000000 Nis = 237,529.69 $USD"));
    // Shekels to dollars divides: -2 / 0.5 = -4, with the sign carried through.
    row("en", toDollars, 0.5f, "-2", QStringLiteral("Converted value: -2 Nis = -4 $USD"));
    // A lone '.' reads as zero, like the lone '-'.
    row("en", toDollars, 4.21f, ".", QStringLiteral("Converted value: . Nis = 0 $USD"));

    // Builds a Hebrew sentence: each number goes through leftToRight and is joined to its currency
    // sign by a no-break space, and the '=' keeps ordinary spaces.
    const auto hebrew = [](const char* amount, const char* from, const char* converted,
                           const char* to) {
        return QStringLiteral("תוצאת ההמרה: ") + leftToRight(QString::fromUtf8(amount)) +
               u'\u00a0' + QString::fromUtf8(from) + QStringLiteral(" = ") +
               leftToRight(QString::fromUtf8(converted)) + u'\u00a0' + QString::fromUtf8(to);
    };
    row("he", toShekels, 3.8f, "2.5", hebrew("2.5", "$", "9.5", "₪"));
    row("he", toShekels, 4.21f, " 1 0 ", hebrew(" 1 0 ", "$", "42.1", "₪"));
    row("he", toDollars, 4.21f, "1000000", hebrew("1000000", "₪", "237,529.69", "$"));
    row("he", toDollars, 0.5f, "-2", hebrew("-2", "₪", "-4", "$"));
    // The Arabic rows are written out in full but follow the same layout as the Hebrew helper.
    row("ar", toShekels, 3.8f, "2.5",
        QStringLiteral("نتيجة التحويل: ") + leftToRight(QStringLiteral("2.5")) +
            QStringLiteral("\u00a0$ = ") + leftToRight(QStringLiteral("9.5")) +
            QStringLiteral("\u00a0₪"));
    row("ar", toDollars, 0.5f, "-2",
        QStringLiteral("نتيجة التحويل: ") + leftToRight(QStringLiteral("-2")) +
            QStringLiteral("\u00a0₪ = ") + leftToRight(QStringLiteral("-4")) +
            QStringLiteral("\u00a0$"));
    // 1000 dollars at 3.7 give 3700, grouped as 3,700 inside the wrapped number, as in English.
    row("ar", toShekels, 3.7f, "1000",
        QStringLiteral("نتيجة التحويل: ") + leftToRight(QStringLiteral("1000")) +
            QStringLiteral("\u00a0$ = ") + leftToRight(QStringLiteral("3,700")) +
            QStringLiteral("\u00a0₪"));
    // 237529.69 is grouped as 237 529.69 with no-break spaces, while the amount as typed, 1000000,
    // stays ungrouped.
    row("ru", toDollars, 4.21f, "1000000",
        QStringLiteral("Результат пересчёта: 1000000\u00a0₪ = 237\u00a0529.69\u00a0$"));
    row("ru", toShekels, 3.7f, "1000",
        QStringLiteral("Результат пересчёта: 1000\u00a0$ = 3\u00a0700\u00a0₪"));
    // Below one the number keeps its form in every language.
    row("ru", toShekels, 3.7f, "0.1",
        QStringLiteral("Результат пересчёта: 0.1\u00a0$ = .37\u00a0₪"));
}

// Installs the language and compares the sentence that ConversionSentence builds from the amount
// exactly as typed, the rate and the direction.
void CurrencySentencesTest::showsTheConvertedAmount() {
    QFETCH(QString, language);
    QFETCH(int, direction);
    QFETCH(float, rate);
    QFETCH(QString, amount);
    QFETCH(QString, sentence);
    installTranslations(QLocale(language));
    QCOMPARE(ConversionSentence(amount, rate, Direction(direction)), sentence);
}

// Every sentence that names the dollar names another currency in its place, as each language
// writes it beside a number: its sign, or its code where it has none.
void CurrencySentencesTest::namesAnotherCurrencyAsTheDollar_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toShekels");
    QTest::addColumn<QString>("fromShekels");
    // Each row gives one currency's caption at the rate and its two sentences for an amount of
    // 100, one for each direction.
    const auto row = [](const char* language, const char* code, float rate, const QString& caption,
                        const QString& toShekels, const QString& fromShekels) {
        QTest::addRow("%s %s", language, code)
            << language << code << rate << caption << toShekels << fromShekels;
    };
    // 100 × 4.0783 = 407.83, and 100 / 4.0783 = 24.52 to two places.
    row("en", "EUR", 4.0783f, QStringLiteral("Current currency: 1 €EUR = 4.0783 ₪Nis"),
        QStringLiteral("Converted value: 100 €EUR = 407.83 ₪Nis"),
        QStringLiteral("Converted value: 100 Nis = 24.52 €EUR"));
    // The yen's rate keeps its digits, as SingleText writes it.
    row("en", "JPY", 0.02361f, QStringLiteral("Current currency: 1 ¥JPY = 0.02361 ₪Nis"),
        QStringLiteral("Converted value: 100 ¥JPY = 2.36 ₪Nis"),
        QStringLiteral("Converted value: 100 Nis = 4,235.49 ¥JPY"));
    // 100 × 4.1 = 410, and 100 / 4.1 = 24.39 to two places.
    row("en", "CHF", 4.1f, QStringLiteral("Current currency: 1 CHF = 4.1 ₪Nis"),
        QStringLiteral("Converted value: 100 CHF = 410 ₪Nis"),
        QStringLiteral("Converted value: 100 Nis = 24.39 CHF"));
    // Builds a right-to-left conversion sentence for 100: the opening text, the wrapped 100, a
    // no-break space, the source currency, ' = ', the wrapped result, a no-break space and the
    // target currency.
    const auto rightToLeft = [](const char* start, const char* from, const char* number,
                                const char* to) {
        return QString::fromUtf8(start) + leftToRight(QStringLiteral("100")) + u'\u00a0' +
               QString::fromUtf8(from) + QStringLiteral(" = ") +
               leftToRight(QString::fromUtf8(number)) + u'\u00a0' + QString::fromUtf8(to);
    };
    // The Hebrew caption keeps all four decimals of the rate, 4.0783, inside leftToRight.
    row("he", "EUR", 4.0783f,
        QStringLiteral("השער הנוכחי: ") + leftToRight(QStringLiteral("1")) +
            QStringLiteral("\u00a0€ = ") + leftToRight(QStringLiteral("4.0783")) +
            QStringLiteral("\u00a0₪"),
        rightToLeft("תוצאת ההמרה: ", "€", "407.83", "₪"),
        rightToLeft("תוצאת ההמרה: ", "₪", "24.52", "€"));
    row("ar", "EUR", 4.0783f,
        QStringLiteral("سعر الصرف الحالي: ") + leftToRight(QStringLiteral("1")) +
            QStringLiteral("\u00a0€ = ") + leftToRight(QStringLiteral("4.0783")) +
            QStringLiteral("\u00a0₪"),
        rightToLeft("نتيجة التحويل: ", "€", "407.83", "₪"),
        rightToLeft("نتيجة التحويل: ", "₪", "24.52", "€"));
    // A code in a right-to-left sentence is set apart as a number is.
    row("he", "CHF", 4.1f,
        QStringLiteral("השער הנוכחי: ") + leftToRight(QStringLiteral("1")) + u'\u00a0' +
            leftToRight(QStringLiteral("CHF")) + QStringLiteral(" = ") +
            leftToRight(QStringLiteral("4.1")) + QStringLiteral("\u00a0₪"),
        rightToLeft("תוצאת ההמרה: ", "\u200f\u202aCHF\u202c\u200f", "410", "₪"),
        rightToLeft("תוצאת ההמרה: ", "₪", "24.39", "\u200f\u202aCHF\u202c\u200f"));
    // Russian needs no wrapping, but no-break spaces still tie each number to its sign.
    row("ru", "EUR", 4.0783f, QStringLiteral("Текущий курс: 1\u00a0€ = 4.0783\u00a0₪"),
        QStringLiteral("Результат пересчёта: 100\u00a0€ = 407.83\u00a0₪"),
        QStringLiteral("Результат пересчёта: 100\u00a0₪ = 24.52\u00a0€"));
}

// Checks the caption and both sentences for one currency, always converting the amount 100.
void CurrencySentencesTest::namesAnotherCurrencyAsTheDollar() {
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(float, rate);
    QFETCH(QString, caption);
    QFETCH(QString, toShekels);
    QFETCH(QString, fromShekels);
    QCOMPARE(installTranslations(QLocale(language)), language);
    // The code column must name a currency that CurrencyOf knows, because its result is
    // dereferenced directly.
    const Currency currency = *CurrencyOf(code.toStdString());
    const QString hundred = QStringLiteral("100");
    QCOMPARE(RateCaption(rate, currency), caption);
    // The same Direction values serve as for the dollar: DollarsToShekels turns the chosen
    // currency into shekels, as the toShekels column shows.
    QCOMPARE(ConversionSentence(hundred, rate, Direction::DollarsToShekels, currency), toShekels);
    QCOMPARE(ConversionSentence(hundred, rate, Direction::ShekelsToDollars, currency), fromShekels);
}

QTEST_MAIN(CurrencySentencesTest)
#include "currency_sentences_test.moc"
