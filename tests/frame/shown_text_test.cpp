// Days and paths inside the sentences of each language: the day in the language's short form with
// the program's digits, and a path whose right-to-left folder names keep the path's order.

#include "frame/shown_text.h"
#include "frame/translations.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QTest>
#include <QTextLayout>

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
    const QString pathLine = message.section(QLatin1Char('\n'), 1);
    QVERIFY(!pathLine.isEmpty());

    QTextLayout layout(pathLine);
    QTextOption option;
    option.setTextDirection(QGuiApplication::layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000);
    layout.endLayout();
    qreal previousMiddle = -1;
    for (const QString& folder : folders) {
        const int at = pathLine.indexOf(folder);
        QVERIFY2(at >= 0, qPrintable(folder));
        const qreal middle = (line.cursorToX(at) + line.cursorToX(at + folder.size())) / 2;
        QVERIFY2(middle > previousMiddle, qPrintable(folder + " stands left of the one before"));
        previousMiddle = middle;
    }
}

QTEST_MAIN(ShownTextTest)
#include "shown_text_test.moc"
