// Days and paths inside the sentences of each language: the day in the language's short form with
// the program's digits, and a path whose right-to-left folder names keep the path's order.

#include "frame/shown_text.h"
#include "frame/translations.h"

#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QTest>

class ShownTextTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void writesTheDayInTheLanguagesShortForm_data();
    void writesTheDayInTheLanguagesShortForm();
    void keepsTheFoldersOfAPathInOrder_data();
    void keepsTheFoldersOfAPathInOrder();
};

void ShownTextTest::cleanup() {
    installTranslations(QLocale(QLocale::English));
    QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
}

void ShownTextTest::writesTheDayInTheLanguagesShortForm_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("day");
    // English keeps the day as the program has always written it.
    QTest::newRow("en") << "en"
                        << "2026-12-03";
    // Day first, as Israeli readers read it.
    QTest::newRow("he") << "he"
                        << "3.12.2026";
    QTest::newRow("ru") << "ru"
                        << "03.12.2026";
    // Arabic's own order and marks, in the digits 0-9 the rest of the program writes.
    QTest::newRow("ar") << "ar" << QStringLiteral("3\u200f/12\u200f/2026");
}

void ShownTextTest::writesTheDayInTheLanguagesShortForm() {
    QFETCH(QString, language);
    QFETCH(QString, day);
    QCOMPARE(installTranslations(QLocale(language)), language);
    QCOMPARE(ShortDateText(QDate(2026, 12, 3)), day);
}

void ShownTextTest::keepsTheFoldersOfAPathInOrder_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    const QString path = QStringLiteral("/home/dana/תוכנות/ממיר/CC.ini");
    QTest::newRow("left to right, as it is") << Qt::LeftToRight << path << path;
    const auto isolated = [](const char* segment) {
        return QChar(0x2068) + QString::fromUtf8(segment) + QChar(0x2069);
    };
    QTest::newRow("right to left, each folder isolated")
        << Qt::RightToLeft << path
        << QLatin1Char('/') + isolated("home") + QLatin1Char('/') + isolated("dana") +
               QLatin1Char('/') + isolated("תוכנות") + QLatin1Char('/') + isolated("ממיר") +
               QLatin1Char('/') + isolated("CC.ini");
    QTest::newRow("right to left, a relative path")
        << Qt::RightToLeft << QStringLiteral("CC.ini") << isolated("CC.ini");
}

void ShownTextTest::keepsTheFoldersOfAPathInOrder() {
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QGuiApplication::setLayoutDirection(direction);
    QCOMPARE(PathText(path), shown);
}

QTEST_MAIN(ShownTextTest)
#include "shown_text_test.moc"
