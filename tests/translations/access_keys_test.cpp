// Every caption with an access key, in each window and in Rate History, is drawn as its text
// without the '&' when the language joins its letters, as Arabic does: whole, no letter
// cut off from its neighbours by an underline. Hebrew, whose letters stand apart, keeps the
// underline. Either way Alt and the key still open a menu and reach a field.

#include "currency/day_field.h"
#include "frame/translations.h"
#include "rate_history_nowhere.h"
#include "running_program.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(Reading)

namespace {

// The caption as it reads, its access key's '&' taken out ("&&" stands for a '&' shown).
QString withoutKey(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown.append(caption[i]);
    }
    return shown;
}

bool hasKey(const QString& caption) {
    return !QKeySequence::mnemonic(caption).isEmpty();
}

// A caption of a control, to be given for a moment without its key.
struct Caption {
    QWidget* drawnIn;
    QString text;
    std::function<void(const QString&)> set;
};

// Whether the control draws the caption as it draws its text without the key.
bool drawnAsWithoutKey(const Caption& caption) {
    const QImage withKey = caption.drawnIn->grab().toImage();
    caption.set(withoutKey(caption.text));
    const QImage plain = caption.drawnIn->grab().toImage();
    caption.set(caption.text);
    return withKey == plain;
}

// The captions with an access key of a window's menus and of a dialog's labels and buttons.
QList<Caption> captionsIn(QWidget& window) {
    QList<Caption> captions;
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* title : bar->actions()) {
            captions.append({bar, title->text(), [title](const QString& t) { title->setText(t); }});
            QMenu* menu = title->menu();
            if (!menu)
                continue;
            menu->adjustSize();
            for (QAction* item : menu->actions()) {
                if (!item->isSeparator())
                    captions.append(
                        {menu, item->text(), [item](const QString& t) { item->setText(t); }});
            }
        }
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy())
            captions.append(
                {label, label->text(), [label](const QString& t) { label->setText(t); }});
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible())
            captions.append(
                {button, button->text(), [button](const QString& t) { button->setText(t); }});
    }
    captions.removeIf([](const Caption& caption) { return !hasKey(caption.text); });
    return captions;
}

// Alt and the caption's key, typed in the window the caption is in.
void typeKey(QWidget& window, const QString& caption) {
    const QKeyCombination key = QKeySequence::mnemonic(caption)[0];
    // keyClick spells a key out in ASCII, which an Arabic or Hebrew letter is not.
    const QString letter(QChar(char16_t(key.key())));
    for (const QTest::KeyAction action : {QTest::Press, QTest::Release})
        QTest::sendKeyEvent(action, &window, key.key(), letter, key.keyboardModifiers());
}

} // namespace

class AccessKeysTest : public QObject {
    Q_OBJECT

private slots:
    void captionsAreDrawnWholeInArabic_data();
    void captionsAreDrawnWholeInArabic();
    void altAndTheKeyOpenTheMenus_data();
    void altAndTheKeyOpenTheMenus();
    void altAndTheKeyReachTheDayField_data();
    void altAndTheKeyReachTheDayField();

private:
    static void languages() {
        QTest::addColumn<Reading>("reading");
        QTest::newRow("Arabic") << kArabic;
        QTest::newRow("Hebrew") << kHebrew;
    }
};

void AccessKeysTest::captionsAreDrawnWholeInArabic_data() {
    languages();
}

void AccessKeysTest::captionsAreDrawnWholeInArabic() {
    QFETCH(Reading, reading);
    const std::unique_ptr<RunningProgram> program = runIn(reading);
    QList<Caption> captions;
    for (const WindowId id : {WindowId::Form1, WindowId::Form2, WindowId::Form3}) {
        QMainWindow* window = program->show(id);
        QVERIFY(window);
        // Each window is checked while it is up: the switcher closes it for the next.
        const QList<Caption> shown = captionsIn(*window);
        QVERIFY(!shown.isEmpty());
        captions += shown;
        const bool arabic = reading.language == QLocale::Arabic;
        for (const Caption& caption : shown) {
            QVERIFY2(drawnAsWithoutKey(caption) == arabic,
                     qPrintable(caption.text + (arabic ? QStringLiteral(" is drawn apart")
                                                       : QStringLiteral(" hides its key"))));
        }
    }
    const std::unique_ptr<RateHistoryDialog> dialog = showRateHistoryAskingNowhere();
    const QList<Caption> inDialog = captionsIn(*dialog);
    // The day's label, Use This Rate and Retry.
    QCOMPARE(inDialog.size(), 3);
    for (const Caption& caption : inDialog) {
        QVERIFY2(drawnAsWithoutKey(caption) == (reading.language == QLocale::Arabic),
                 qPrintable(caption.text));
    }
}

void AccessKeysTest::altAndTheKeyOpenTheMenus_data() {
    languages();
}

void AccessKeysTest::altAndTheKeyOpenTheMenus() {
    QFETCH(Reading, reading);
    const std::unique_ptr<RunningProgram> program = runIn(reading);
    QMainWindow* window = program->show(WindowId::Form3);
    QVERIFY(window);
    for (QAction* title : window->menuBar()->actions()) {
        QVERIFY(hasKey(title->text()));
        typeKey(*window, title->text());
        QVERIFY2(QTest::qWaitFor([title] { return title->menu()->isVisible(); }),
                 qPrintable(title->text()));
        title->menu()->close();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
}

void AccessKeysTest::altAndTheKeyReachTheDayField_data() {
    languages();
}

void AccessKeysTest::altAndTheKeyReachTheDayField() {
    QFETCH(Reading, reading);
    installTranslations(QLocale(reading.language));
    const std::unique_ptr<RateHistoryDialog> dialog = showRateHistoryAskingNowhere();
    auto* day = dialog->findChild<DayField*>(QStringLiteral("Date1"));
    QLabel* label = nullptr;
    for (QLabel* candidate : dialog->findChildren<QLabel*>()) {
        if (candidate->buddy() == day)
            label = candidate;
    }
    QVERIFY(label);
    // The field waits for the rates, which this dialog never gets.
    day->setEnabled(true);
    dialog->findChild<QAbstractButton*>(QStringLiteral("Command3"))->setFocus();
    typeKey(*dialog, label->text());
    QVERIFY(QTest::qWaitFor([day] { return day->hasFocus(); }));
}

QTEST_MAIN(AccessKeysTest)
#include "access_keys_test.moc"
