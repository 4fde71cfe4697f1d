// The time window's second mode: switching to it and back, adding amounts up, and the check of
// each amount as its box is left.

#include "fake_prompts.h"
#include "form2_controls.h"
#include "frame/qt_prompts.h"
#include "frame/translations.h"
#include "modal_watchdog.h"
#include "time/form2.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The titles of the two modes; this mode's title is also the title of its messages.
const QString kTimeCaption = QStringLiteral("Time to Numbers Converter");
const QString kNumberCaption = QStringLiteral("Number to Time Converter");

// The amount goes between "The number " and " is too big/small.", the row's own sentence follows
// at once, and "The minimum is 1" ends the text on its own line.
QString limitMessage(const QString& amount, const QString& sentence) {
    return QStringLiteral("Error!\r\n\r\nThe number ") + amount +
           QStringLiteral(" is too big/small.") + sentence + QStringLiteral("\r\nThe minimum is 1");
}

// Shows the program's real message boxes and answers each one once it holds the focus, so that
// the focus really leaves the window and comes back as it does for a user.
class AnsweringPrompts final : public Prompts {
public:
    // Every message text shown, in order.
    QStringList texts;

private:
    void runMessage(QWidget* parent, const QString& title, const QString& text,
                    Icon icon) override {
        texts.append(text);
        // The timer lives only while showMessage runs the box's modal loop. It fires every 20 ms
        // until destroyed, and it accepts the box only once that box is both the active modal
        // widget and the active window, that is, once it holds the focus.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && QApplication::activeWindow() == box)
                box->accept();
        });
        answer.start(20);
        m_real.showMessage(parent, title, text, icon);
    }
    std::optional<QString> runPrompt(QWidget*, const QString&, const QString&,
                                     const QString&) override {
        return std::nullopt;
    }
    // Its boxes answer themselves.
    void closeBoxes() override {}

    // Shows the real message boxes.
    QtPrompts m_real;
};

// A free function, so that windows other than the fixture's, such as a plain QWidget, can be shown
// active too.
bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

// init switches each fresh window to time to number by triggering mnuTN. The window stays hidden
// unless a test shows it, and the focus tests need it shown for focus changes to happen.
class Form2TimeToNumberTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void modeChangesKeepEveryResult();
    void addsUpTheTickedRows_data();
    void addsUpTheTickedRows();
    void conversionErrorsKeepTheLastResult_data();
    void conversionErrorsKeepTheLastResult();
    void copyPutsTheTotalOnTheClipboardEvenWhenEmpty();

    void leavingAnAmountOutOfRangeGivesOneBox_data();
    void leavingAnAmountOutOfRangeGivesOneBox();
    void theFocusPutBackChecksNoOtherAmount();
    void aClickOnConvertLeavingABadAmountGivesOnlyItsBox();
    void theWindowLosingTheFocusChecksNothing();
    void reachingTheMenusByKeyboardChecksNothing_data();
    void reachingTheMenusByKeyboardChecksNothing();
    void leavingTheMenuBarForAnotherControlChecks();
    void aRealBoxTakingTheFocusChecksNothingMore();

private:
    void fillRows(const QString& ticked, const QStringList& amounts);
    // Lets the queued checks of the focus changes so far run.
    void settle() { QTest::qWait(100); }

    std::unique_ptr<FakePrompts> m_prompts;
    std::unique_ptr<ModalWatchdog> m_watchdog;
    std::unique_ptr<Form2> m_window;
    std::unique_ptr<Form2Controls> m_controls;
};

// The program's texts are English, and the English translation gives their plurals.
void Form2TimeToNumberTest::initTestCase() {
    installTranslations(QLocale(QLocale::English));
}

void Form2TimeToNumberTest::init() {
    m_prompts = std::make_unique<FakePrompts>();
    m_watchdog = std::make_unique<ModalWatchdog>();
    m_window = std::make_unique<Form2>(*m_prompts);
    m_controls = std::make_unique<Form2Controls>(*m_window);
    QVERIFY(m_controls->complete());
    m_controls->mnuTN->trigger();
}

void Form2TimeToNumberTest::cleanup() {
    QVERIFY(m_watchdog->closedDialogs.isEmpty());
    m_controls.reset();
    m_window.reset();
    m_watchdog.reset();
    m_prompts.reset();
}

// ticked holds one '1' or '0' per row, Years first.
void Form2TimeToNumberTest::fillRows(const QString& ticked, const QStringList& amounts) {
    for (int i = 0; i < 7; ++i) {
        // QStringList::value gives an empty string past the list's end. So {"1"} fills Years with
        // 1 and empties the other six rows.
        m_controls->Check1[i]->setChecked(ticked[i] == QLatin1Char('1'));
        m_controls->Text2[i]->setText(amounts.value(i));
    }
}

void Form2TimeToNumberTest::modeChangesKeepEveryResult() {
    QVERIFY(showActive(*m_window));
    const Form2Controls& c = *m_controls;
    // The shortcut is sent to whatever holds the focus, as a user would press it from anywhere in
    // the window.
    const auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    };

    // The window opened in time to number (init switched it), so Ctrl+N first goes back to number
    // to time to give that mode a result to keep.
    press(Qt::Key_N);
    QTest::keyClicks(c.Text1, QStringLiteral("3661"));
    QTest::mouseClick(c.Command1, Qt::LeftButton);

    press(Qt::Key_T);
    QCOMPARE(m_window->windowTitle(), kTimeCaption);
    QCOMPARE(c.markedMode(), c.mnuTN);
    QVERIFY(!c.Text1->isVisible() && !c.Label1->isVisible() && !c.Command2->isVisible());
    QVERIFY(c.Check1[6]->isVisible() && c.Text2[6]->isVisible() && c.Label3->isVisible());
    // Entering this mode puts the focus on the first row's check box.
    QCOMPARE(QApplication::focusWidget(), c.Check1[0]);
    fillRows(QStringLiteral("1000000"), {QStringLiteral("1")});
    QTest::mouseClick(c.Command3, Qt::LeftButton);

    press(Qt::Key_N);
    QCOMPARE(m_window->windowTitle(), kNumberCaption);
    QCOMPARE(c.markedMode(), c.mnuNT);
    QVERIFY(!c.Check1[0]->isVisible() && !c.Command4->isVisible() && !c.Label3->isVisible());
    QCOMPARE(QApplication::focusWidget(), c.Text1);
    QCOMPARE(c.Text1->text(), QStringLiteral("3661"));
    QCOMPARE(c.Label1->text(), QStringLiteral("1 hour, 1 Minute, 1 second."));
    QVERIFY(c.Command2->isEnabled());

    // Choosing the mode in force repeats it; its mark stays on.
    c.mnuTN->trigger();
    c.mnuTN->trigger();
    QCOMPARE(c.markedMode(), c.mnuTN);
    QCOMPARE(m_window->windowTitle(), kTimeCaption);
    QVERIFY(c.Check1[0]->isChecked());
    QCOMPARE(c.Text2[0]->text(), QStringLiteral("1"));
    QCOMPARE(c.Label3->text(), QStringLiteral("29030400"));
    QVERIFY(c.Command4->isEnabled());
    QVERIFY(m_prompts->messages.isEmpty());
}

void Form2TimeToNumberTest::addsUpTheTickedRows_data() {
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("total");
    // Days and hours give 86400 + 3600 = 90000. Hours are typed but not ticked, so only 30 minutes
    // and 30 seconds count: 1800 + 30 = 1830. Every row at its limit gives 32 × 29030400 + 11 ×
    // 2419200 + 51 × 604800 + 6 × 86400 + 23 × 3600 + 59 × 60 + 59 = 987033599.
    QTest::newRow("years 1") << "1000000" << QStringList{"1"} << "29030400";
    QTest::newRow("days and hours") << "0001100" << QStringList{"", "", "", "1", "1"} << "90000";
    QTest::newRow("hours typed, not ticked")
        << "0000011" << QStringList{"", "", "", "", "5", "30", "30"} << "1830";
    QTest::newRow("every row at its limit")
        << "1111111" << QStringList{"32", "11", "51", "6", "23", "59", "59"} << "987033599";
}

void Form2TimeToNumberTest::addsUpTheTickedRows() {
    QFETCH(QString, ticked);
    QFETCH(QStringList, amounts);
    QFETCH(QString, total);
    fillRows(ticked, amounts);
    QTest::mouseClick(m_controls->Command3, Qt::LeftButton);
    QCOMPARE(m_controls->Label3->text(), total);
    QVERIFY(m_controls->Command4->isEnabled());
    QVERIFY(m_prompts->messages.isEmpty());
}

void Form2TimeToNumberTest::conversionErrorsKeepTheLastResult_data() {
    const QString error8 =
        QStringLiteral("Error!\r\n\r\nYou must select the fields you want to convert");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("message");
    // Typed amounts count for nothing without a tick. Half a second ticked gives the same message
    // as no tick at all.
    QTest::newRow("nothing ticked") << "0000000" << QStringList{"1", "1"} << error8;
    QTest::newRow("half a second")
        << "0000001" << QStringList{"", "", "", "", "", "", ".5"} << error8;
    // 99 years come to 2874009600 seconds, above 2147483647, while the limit row's 987033599 stays
    // below it.
    QTest::newRow("years 99") << "1000000" << QStringList{"99"}
                              << "Error!\r\n\r\nThe total is too big to convert.";
}

void Form2TimeToNumberTest::conversionErrorsKeepTheLastResult() {
    QFETCH(QString, ticked);
    QFETCH(QStringList, amounts);
    QFETCH(QString, message);
    const Form2Controls& c = *m_controls;
    // A first conversion leaves "1" in the total, which each error row must keep.
    fillRows(QStringLiteral("0000001"), {"", "", "", "", "", "", "1"});
    QTest::mouseClick(c.Command3, Qt::LeftButton);
    QCOMPARE(c.Label3->text(), QStringLiteral("1"));

    fillRows(ticked, amounts);
    QTest::mouseClick(c.Command3, Qt::LeftButton);
    QCOMPARE(m_prompts->messages.size(), 1);
    QCOMPARE(m_prompts->messages.first().text, message);
    QCOMPARE(m_prompts->messages.first().title, kTimeCaption);
    QCOMPARE(m_prompts->messages.first().icon, Prompts::Icon::Critical);
    QCOMPARE(c.Label3->text(), QStringLiteral("1"));
    QVERIFY(c.Command4->isEnabled());
}

void Form2TimeToNumberTest::copyPutsTheTotalOnTheClipboardEvenWhenEmpty() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("stale"));
    // The button only becomes clickable with a total in the label; the handler copies regardless.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Command4_Click"));
    QCOMPARE(clipboard->text(), QString());

    fillRows(QStringLiteral("0001100"), {"", "", "", "1", "1"});
    QTest::mouseClick(m_controls->Command3, Qt::LeftButton);
    QTest::mouseClick(m_controls->Command4, Qt::LeftButton);
    QCOMPARE(clipboard->text(), QStringLiteral("90000"));
}

void Form2TimeToNumberTest::leavingAnAmountOutOfRangeGivesOneBox_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("message");
    // 0 lies below the minimum of 1; 40 years lie above 32; 7 days lie above 6.
    QTest::newRow("minutes 0") << 5 << "0"
                               << limitMessage("0", "The maximum nuber of minutes is 59.");
    QTest::newRow("years 40") << 0 << "40"
                              << limitMessage("40", "The maximum nuber of years is 32.");
    QTest::newRow("days 7") << 3 << "7" << limitMessage("7", "The maximum nuber of days is 6.");
}

void Form2TimeToNumberTest::leavingAnAmountOutOfRangeGivesOneBox() {
    QFETCH(int, row);
    QFETCH(QString, amount);
    QFETCH(QString, message);
    QVERIFY(showActive(*m_window));
    QLineEdit* box = m_controls->Text2[row];
    // The focus is given as though tabbed in, so the box is one the user entered.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, amount);
    // Tab leaves the box, which queues the check; settle lets it run.
    QTest::keyClick(box, Qt::Key_Tab);
    settle();

    QCOMPARE(m_prompts->messages.size(), 1);
    QCOMPARE(m_prompts->messages.first().text, message);
    QCOMPARE(m_prompts->messages.first().title, kTimeCaption);
    QCOMPARE(m_prompts->messages.first().icon, Prompts::Icon::Critical);
    // The check puts the focus back on the box it rejected and keeps the text, and the row is not
    // ticked.
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->text(), amount);
    QVERIFY(!m_controls->Check1[row]->isChecked());
}

void Form2TimeToNumberTest::theFocusPutBackChecksNoOtherAmount() {
    QVERIFY(showActive(*m_window));
    const Form2Controls& c = *m_controls;
    // Both amounts are out of range. Only Years, the box being left, may be reported.
    c.Text2[0]->setText(QStringLiteral("40"));
    c.Text2[1]->setText(QStringLiteral("99"));
    c.Text2[0]->setFocus(Qt::TabFocusReason);

    // Clicking into Months leaves Years; the check puts the focus back, which leaves Months.
    QTest::mouseClick(c.Text2[1], Qt::LeftButton);
    settle();

    QCOMPARE(m_prompts->messages.size(), 1);
    QVERIFY(m_prompts->messages.first().text.contains(QLatin1String("The number 40 ")));
    QCOMPARE(QApplication::focusWidget(), c.Text2[0]);
}

void Form2TimeToNumberTest::aClickOnConvertLeavingABadAmountGivesOnlyItsBox() {
    QVERIFY(showActive(*m_window));
    const Form2Controls& c = *m_controls;
    fillRows(QStringLiteral("0000000"), {QStringLiteral("40")});
    c.Text2[0]->setFocus(Qt::TabFocusReason);

    // The click lands before the check of the box it took the focus from could run: the check
    // still comes first, and the click is spent on its box rather than stacking a second one.
    QTest::mouseClick(c.Command3, Qt::LeftButton);
    settle();

    QCOMPARE(m_prompts->messages.size(), 1);
    QVERIFY(m_prompts->messages.first().text.contains(QLatin1String("The number 40 ")));
    QCOMPARE(QApplication::focusWidget(), c.Text2[0]);
}

void Form2TimeToNumberTest::theWindowLosingTheFocusChecksNothing() {
    QVERIFY(showActive(*m_window));
    QLineEdit* years = m_controls->Text2[0];
    years->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(years, QStringLiteral("40"));

    // A separate top-level window takes the activation from the test window, so the focus leaves
    // the window without leaving the box within it.
    QWidget other;
    QVERIFY(showActive(other));
    settle();
    QVERIFY(m_prompts->messages.isEmpty());

    // Coming back to the same box is not leaving it, so there is still nothing to report.
    QVERIFY(showActive(*m_window));
    settle();
    QVERIFY(m_prompts->messages.isEmpty());
    QCOMPARE(QApplication::focusWidget(), years);

    // Leaving the box within the window is still checked.
    QTest::keyClick(years, Qt::Key_Tab);
    settle();
    QCOMPARE(m_prompts->messages.size(), 1);
}

void Form2TimeToNumberTest::reachingTheMenusByKeyboardChecksNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("menu"); // the menu that opens; none: the menu bar takes the focus
    // Alt alone puts the focus on the menu bar; Alt+O and Alt+V open those menus; F10 opens the
    // File menu.
    QTest::newRow("Alt") << int(Qt::Key_Alt) << Qt::KeyboardModifiers(Qt::AltModifier) << "";
    QTest::newRow("Alt+O") << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::AltModifier) << "mnuOpts";
    QTest::newRow("Alt+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::AltModifier) << "mnuView";
    QTest::newRow("F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers() << "mnuFile";
}

// The menu bar is no control of the window: going there and back is not leaving the box.
void Form2TimeToNumberTest::reachingTheMenusByKeyboardChecksNothing() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, menu);
    QVERIFY(showActive(*m_window));
    QLineEdit* years = m_controls->Text2[0];
    years->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(years, QStringLiteral("40"));

    QTest::keyClick(years, Qt::Key(key), modifiers);
    settle();
    QVERIFY(m_prompts->messages.isEmpty());
    if (menu.isEmpty())
        QCOMPARE(QApplication::focusWidget(), m_window->menuBar());
    else
        QCOMPARE(QApplication::activePopupWidget(), m_window->findChild<QMenu*>(menu));

    // Escape closes the menu, and then leaves the menu bar for the box.
    for (int i = 0; i < 2 && QApplication::focusWidget() != years; ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup : QApplication::focusWidget(), Qt::Key_Escape);
        settle();
    }
    QCOMPARE(QApplication::focusWidget(), years);
    QVERIFY(m_prompts->messages.isEmpty());

    // The trip through the menus did not end the check: Tab still reports the 40.
    QTest::keyClick(years, Qt::Key_Tab);
    settle();
    QCOMPARE(m_prompts->messages.size(), 1);
    QVERIFY(m_prompts->messages.first().text.contains(QLatin1String("The number 40 ")));
    QCOMPARE(QApplication::focusWidget(), years);
}

void Form2TimeToNumberTest::leavingTheMenuBarForAnotherControlChecks() {
    QVERIFY(showActive(*m_window));
    QLineEdit* years = m_controls->Text2[0];
    years->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(years, QStringLiteral("40"));
    QTest::keyClick(years, Qt::Key_Alt, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), m_window->menuBar());

    // From the menu bar, a click into another row does count as leaving Years, so the focus
    // returns to Years with one box.
    QTest::mouseClick(m_controls->Text2[1], Qt::LeftButton);
    settle();
    QCOMPARE(m_prompts->messages.size(), 1);
    QCOMPARE(QApplication::focusWidget(), years);
}

void Form2TimeToNumberTest::aRealBoxTakingTheFocusChecksNothingMore() {
    // Its own window on AnsweringPrompts, so a real box takes the focus from the window, which
    // FakePrompts never does.
    AnsweringPrompts prompts;
    Form2 window(prompts);
    const Form2Controls c(window);
    window.findChild<QAction*>(QStringLiteral("mnuTN"))->trigger();
    QVERIFY(showActive(window));
    c.Text2[0]->setText(QStringLiteral("40"));
    c.Text2[1]->setText(QStringLiteral("99"));
    c.Text2[0]->setFocus(Qt::TabFocusReason);

    QTest::mouseClick(c.Text2[1], Qt::LeftButton);
    // Waits until the real box has been shown and accepted.
    QTRY_COMPARE(prompts.texts.size(), 1);
    // The desktop hands the focus back to the window once its box has gone.
    QVERIFY(showActive(window));
    settle();
    // The focus moving to the box and back to Years did not set off a second check, such as one
    // for Months' 99.
    QCOMPARE(prompts.texts.size(), 1);
    QCOMPARE(QApplication::focusWidget(), c.Text2[0]);
}

QTEST_MAIN(Form2TimeToNumberTest)
#include "form2_time_to_number_test.moc"
