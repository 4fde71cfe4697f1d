// The language the program is shown in: the best match among the languages asked for, English
// when none matches, right to left for Hebrew and Arabic, and the buttons of its boxes in its own
// words.

#include "frame/qt_prompts.h"
#include "frame/translations.h"
#include "when_modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLocale>
#include <QMessageBox>
#include <QTest>

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void choosesTheLanguageAskedFor_data();
    void choosesTheLanguageAskedFor();
    void theButtonsOfBoxesAndPromptsAreTheProgramsOwn_data();
    void theButtonsOfBoxesAndPromptsAreTheProgramsOwn();
};

// Rows run in the order listed and each leaves its language installed for the next, so "English
// after Hebrew" and "Russian after Arabic" only test switching back while they follow a
// right-to-left row; moving rows changes what is tested.
void TranslationsTest::choosesTheLanguageAskedFor_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("Hebrew") << "he"
                            << "he" << Qt::RightToLeft;
    QTest::newRow("Hebrew of Israel") << "he_IL"
                                      << "he" << Qt::RightToLeft;
    // Switching back must undo the right-to-left layout as well.
    QTest::newRow("English after Hebrew") << "en_US"
                                          << "en" << Qt::LeftToRight;
    QTest::newRow("Hebrew again") << "he"
                                  << "he" << Qt::RightToLeft;
    QTest::newRow("Arabic of Egypt") << "ar_EG"
                                     << "ar" << Qt::RightToLeft;
    QTest::newRow("Russian after Arabic") << "ru_RU"
                                          << "ru" << Qt::LeftToRight;
    // Both a locale with no translation and the "C" locale fall back to "en" and left to right.
    QTest::newRow("a language without a translation") << "fr_FR"
                                                      << "en" << Qt::LeftToRight;
    QTest::newRow("no language at all") << "C"
                                        << "en" << Qt::LeftToRight;
}

// The language code installTranslations returns is what gets installed, and the direction is read
// from the application after the call.
void TranslationsTest::choosesTheLanguageAskedFor() {
    QFETCH(QString, asked);
    QFETCH(QString, installed);
    QFETCH(Qt::LayoutDirection, direction);
    QCOMPARE(installTranslations(QLocale(asked)), installed);
    QCOMPARE(QApplication::layoutDirection(), direction);
}

void TranslationsTest::theButtonsOfBoxesAndPromptsAreTheProgramsOwn_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("en") << "en"
                        << "OK"
                        << "Cancel";
    // The expected labels are compared exactly, so these strings must match the program's
    // translation files letter for letter.
    QTest::newRow("he") << "he" << QStringLiteral("אישור") << QStringLiteral("ביטול");
    // Verbal nouns, as the program's other buttons; Qt's own are imperatives.
    QTest::newRow("ar") << "ar" << QStringLiteral("موافق") << QStringLiteral("إلغاء");
    QTest::newRow("ru") << "ru"
                        << "OK" << QStringLiteral("Отмена");
}

void TranslationsTest::theButtonsOfBoxesAndPromptsAreTheProgramsOwn() {
    QFETCH(QString, language);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    installTranslations(QLocale(language));
    QStringList shown;
    // Collects the label of every button in every button box of the modal dialog, then rejects it
    // so the blocking call that showed it can return.
    const auto readButtons = [&shown](QWidget* modal) {
        for (const auto* box : modal->findChildren<QDialogButtonBox*>()) {
            for (const QAbstractButton* button : box->buttons())
                shown.append(button->text());
        }
        qobject_cast<QDialog*>(modal)->reject();
    };
    // The hook is set before the blocking call, since showMessage does not return until the dialog
    // closes; it is set again before the prompt.
    whenModal(readButtons);
    QtPrompts().showMessage(nullptr, QStringLiteral("t"), QStringLiteral("m"), Prompts::Icon::None);
    // A message box shows a single button, so exactly one label, the OK one, is expected.
    QCOMPARE(shown, QStringList{ok});
    shown.clear();
    whenModal(readButtons);
    (void)QtPrompts().askText(nullptr, QStringLiteral("p"), QStringLiteral("t"), QString());
    // Both lists are sorted so the check does not depend on the order in which the style or the
    // layout direction places OK and Cancel.
    shown.sort();
    QStringList both{ok, cancel};
    both.sort();
    QCOMPARE(shown, both);
}

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
