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

class CurrencySentencesTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheRate_data();
    void showsTheRate();
    void showsTheConvertedAmount_data();
    void showsTheConvertedAmount();
};

void CurrencySentencesTest::showsTheRate_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("caption");
    QTest::newRow("en 4.21") << "en" << 4.21f
                             << QStringLiteral("Current currency: 1 $USD = 4.21 ₪Nis");
    QTest::newRow("en 0") << "en" << 0.0f << QStringLiteral("Current currency: 1 $USD = 0 ₪Nis");
    QTest::newRow("en 12345678") << "en" << 12345678.0f
                                 << QStringLiteral("Current currency: 1 $USD = 1.234568E+07 ₪Nis");

    const QString hebrew = QStringLiteral("השער הנוכחי: ") + leftToRight(QStringLiteral("1")) +
                           QStringLiteral("\u00a0$ = %1\u00a0₪");
    QTest::newRow("he 4.21") << "he" << 4.21f << hebrew.arg(leftToRight(QStringLiteral("4.21")));
    QTest::newRow("he -4.21") << "he" << -4.21f << hebrew.arg(leftToRight(QStringLiteral("-4.21")));
    QTest::newRow("he 12345678") << "he" << 12345678.0f
                                 << hebrew.arg(leftToRight(QStringLiteral("1.234568E+07")));

    const QString arabic = QStringLiteral("سعر الصرف الحالي: ") + leftToRight(QStringLiteral("1")) +
                           QStringLiteral("\u00a0$ = %1\u00a0₪");
    QTest::newRow("ar 4.21") << "ar" << 4.21f << arabic.arg(leftToRight(QStringLiteral("4.21")));
    QTest::newRow("ar -4.21") << "ar" << -4.21f << arabic.arg(leftToRight(QStringLiteral("-4.21")));
    QTest::newRow("ru 4.21") << "ru" << 4.21f
                             << QStringLiteral("Текущий курс: 1\u00a0$ = 4.21\u00a0₪");
}

void CurrencySentencesTest::showsTheRate() {
    QFETCH(QString, language);
    QFETCH(float, rate);
    QFETCH(QString, caption);
    QCOMPARE(installTranslations(QLocale(language)), language);
    QCOMPARE(RateCaption(rate), caption);
}

void CurrencySentencesTest::showsTheConvertedAmount_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("direction");
    QTest::addColumn<float>("rate");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("sentence");
    const auto row = [](const char* language, Direction direction, float rate, const char* amount,
                        const QString& sentence) {
        QTest::addRow("%s %s at %g, '%s'", language,
                      direction == Direction::DollarsToShekels ? "$" : "Nis", double(rate), amount)
            << language << int(direction) << rate << amount << sentence;
    };
    const Direction toShekels = Direction::DollarsToShekels;
    const Direction toDollars = Direction::ShekelsToDollars;
    row("en", toShekels, 3.8f, "2.5", QStringLiteral("Converted value: 2.5 $USD = 9.5 ₪Nis"));
    row("en", toShekels, 4.21f, "-", QStringLiteral("Converted value: - $USD = 0 ₪Nis"));
    // The amount stands as typed, blanks and all, though it is read without them.
    row("en", toShekels, 4.21f, " 1 0 ", QStringLiteral("Converted value:  1 0  $USD = 42.1 ₪Nis"));
    // Rounds to zero: no "-" and no empty number.
    row("en", toShekels, 4.21f, "-.001", QStringLiteral("Converted value: -.001 $USD = 0 ₪Nis"));
    row("en", toShekels, 0.0f, "5", QStringLiteral("Converted value: 5 $USD = 0 ₪Nis"));
    row("en", toDollars, 4.21f, "1000000",
        QStringLiteral("Converted value: 1000000 Nis = 237,529.69 $USD"));
    row("en", toDollars, 0.5f, "-2", QStringLiteral("Converted value: -2 Nis = -4 $USD"));
    row("en", toDollars, 4.21f, ".", QStringLiteral("Converted value: . Nis = 0 $USD"));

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
    row("ar", toShekels, 3.8f, "2.5",
        QStringLiteral("نتيجة التحويل: ") + leftToRight(QStringLiteral("2.5")) +
            QStringLiteral("\u00a0$ = ") + leftToRight(QStringLiteral("9.5")) +
            QStringLiteral("\u00a0₪"));
    row("ar", toDollars, 0.5f, "-2",
        QStringLiteral("نتيجة التحويل: ") + leftToRight(QStringLiteral("-2")) +
            QStringLiteral("\u00a0₪ = ") + leftToRight(QStringLiteral("-4")) +
            QStringLiteral("\u00a0$"));
    row("ar", toShekels, 3.7f, "1000",
        QStringLiteral("نتيجة التحويل: ") + leftToRight(QStringLiteral("1000")) +
            QStringLiteral("\u00a0$ = ") + leftToRight(QStringLiteral("3,700")) +
            QStringLiteral("\u00a0₪"));
    row("ru", toDollars, 4.21f, "1000000",
        QStringLiteral("Результат пересчёта: 1000000\u00a0₪ = 237\u00a0529.69\u00a0$"));
    row("ru", toShekels, 3.7f, "1000",
        QStringLiteral("Результат пересчёта: 1000\u00a0$ = 3\u00a0700\u00a0₪"));
    // Below one the number keeps its form in every language.
    row("ru", toShekels, 3.7f, "0.1",
        QStringLiteral("Результат пересчёта: 0.1\u00a0$ = .37\u00a0₪"));
}

void CurrencySentencesTest::showsTheConvertedAmount() {
    QFETCH(QString, language);
    QFETCH(int, direction);
    QFETCH(float, rate);
    QFETCH(QString, amount);
    QFETCH(QString, sentence);
    installTranslations(QLocale(language));
    QCOMPARE(ConversionSentence(amount, rate, Direction(direction)), sentence);
}

QTEST_MAIN(CurrencySentencesTest)
#include "currency_sentences_test.moc"
