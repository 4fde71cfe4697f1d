// Days and paths inside the sentences of each language: the day in the language's short form with
// the program's digits, read in the language's order inside a sentence, and a path whose
// right-to-left folder names keep the path's order.

#include "frame/shown_text.h"
#include "frame/translations.h"

#include <QCoreApplication>
#include <QDate>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLocale>
#include <QTest>
#include <QTextLayout>

#include <algorithm>

class ShownTextTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void writesTheDayInTheLanguagesShortForm_data();
    void writesTheDayInTheLanguagesShortForm();
    void readsTheDayInTheLanguagesOrder_data();
    void readsTheDayInTheLanguagesOrder();
    void keepsTheFoldersOfAPathInOrder_data();
    void keepsTheFoldersOfAPathInOrder();
};

namespace {

// The parts of a line as they stand on it, from the left, the line laid out in the program's
// direction. Each part is found at its first place in the line.
QStringList partsFromTheLeft(const QString& text, const QStringList& parts) {
    QTextLayout layout(text);
    QTextOption option;
    option.setTextDirection(QGuiApplication::layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(10000);
    layout.endLayout();
    QList<std::pair<qreal, QString>> placed;
    for (const QString& part : parts) {
        const int at = text.indexOf(part);
        if (at < 0)
            return {};
        QRectF drawn;
        for (const QGlyphRun& run : layout.glyphRuns(at, part.size()))
            drawn |= run.boundingRect();
        placed.append({drawn.center().x(), part});
    }
    std::sort(placed.begin(), placed.end());
    QStringList fromTheLeft;
    for (const auto& [middle, part] : placed)
        fromTheLeft.append(part);
    return fromTheLeft;
}

} // namespace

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
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("folders");
    const QString hebrew = QStringLiteral("/home/dana/תוכנות/ממיר/CC.ini");
    const QString mixed = QStringLiteral("/tmp/דנה 2/my files (1)/ממיר/CC.ini");
    const QStringList hebrewFolders = {"home", "dana", "תוכנות", "ממיר", "CC.ini"};
    const QStringList mixedFolders = {"tmp", "דנה 2", "my files (1)", "ממיר", "CC.ini"};
    for (const char* language : {"en", "he", "ar"}) {
        QTest::addRow("%s, Hebrew folders", language) << language << hebrew << hebrewFolders;
        QTest::addRow("%s, mixed folders", language) << language << mixed << mixedFolders;
    }
}

// The path as the rate file's message shows it: each folder stands left of the next one on the
// line, whichever way the sentence and the folder's own name run.
void ShownTextTest::keepsTheFoldersOfAPathInOrder() {
    QFETCH(QString, language);
    QFETCH(QString, path);
    QFETCH(QStringList, folders);
    QCOMPARE(installTranslations(QLocale(language)), language);
    const QString message =
        QCoreApplication::translate("RateKeeping", "The currency could not be read from\r\n%1")
            .arg(PathText(path));
    QCOMPARE(partsFromTheLeft(message.section(QLatin1Char('\n'), 1), folders), folders);
}

void ShownTextTest::readsTheDayInTheLanguagesOrder_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("fromTheLeft");
    QTest::newRow("en") << "en" << QStringList{"2026", "12", "3"};
    QTest::newRow("he") << "he" << QStringList{"3", "12", "2026"};
    QTest::newRow("ru") << "ru" << QStringList{"3", "12", "2026"};
    // Read from the right, day first, as the rest of the sentence.
    QTest::newRow("ar") << "ar" << QStringList{"2026", "12", "3"};
}

// The day as the rate's tooltip gives it, inside its sentence.
void ShownTextTest::readsTheDayInTheLanguagesOrder() {
    QFETCH(QString, language);
    QFETCH(QStringList, fromTheLeft);
    QCOMPARE(installTranslations(QLocale(language)), language);
    const QString sentence = QCoreApplication::translate("RateOrigin", "Entered by hand on %1")
                                 .arg(ShortDateText(QDate(2026, 12, 3)));
    QCOMPARE(partsFromTheLeft(sentence, {"3", "12", "2026"}), fromTheLeft);
}

QTEST_MAIN(ShownTextTest)
#include "shown_text_test.moc"
