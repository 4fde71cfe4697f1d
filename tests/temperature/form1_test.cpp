/*
 * Drives the temperature window through Qt Test the way a user would. init builds a fresh Form1 on
 * FakePrompts for each test and shows it active. The tests then type into the TextLock input,
 * click an option and the Command1_0 convert or Command1_1 copy button, and read the read-only
 * Text1 result. Messages the window raises go to FakePrompts, so tests read them from its messages
 * list instead of a real box. cleanup destroys the window before checking that no question came
 * unexpectedly and that the ModalWatchdog had to close no dialog.
 */
#include "temperature/form1.h"

#include "controls/text_lock.h"
#include "fake_prompts.h"
#include "modal_watchdog.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithItsDesignState();
    void convertShowsTheResult_data();
    void convertShowsTheResult();
    void overflowIsReportedAndKeepsTheResult_data();
    void overflowIsReportedAndKeepsTheResult();
    void copyPutsTheResultOnTheClipboard();
    void mouseReleaseOverAButtonFocusesTheInput_data();
    void mouseReleaseOverAButtonFocusesTheInput();
    void keyboardActivationLeavesTheFocus();

private:
    // The window's own controls: TextLock1 holds a Text1 of its own, one level further down.
    template <typename Control> Control& control(const QString& name) {
        auto* found =
            m_form->centralWidget()->findChild<Control*>(name, Qt::FindDirectChildrenOnly);
        // A reference cannot be null, so a missing name ends the whole run with qFatal instead of
        // returning.
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return *found;
    }
    TextLock& input() { return control<TextLock>(QStringLiteral("TextLock1")); }
    // Typing and focus go to the TextLock's focus proxy, so the tests send keys to it and compare
    // QApplication::focusWidget with it rather than with the TextLock.
    QWidget& inputBox() { return *input().focusProxy(); }
    QLineEdit& result() { return control<QLineEdit>(QStringLiteral("Text1")); }
    QPushButton& command1(int index) {
        return control<QPushButton>(QStringLiteral("Command1_%1").arg(index));
    }
    void enter(const QString& typed);

    ModalWatchdog m_watchdog;
    std::unique_ptr<FakePrompts> m_prompts;
    // Declared after m_prompts and reset first in cleanup, so the window never outlives the
    // FakePrompts it was built on.
    std::unique_ptr<Form1> m_form;
};

void Form1Test::init() {
    m_prompts = std::make_unique<FakePrompts>();
    m_form = std::make_unique<Form1>(*m_prompts);
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void Form1Test::cleanup() {
    // Destroying the window before the checks means that anything it asks or opens while closing
    // is counted too.
    m_form.reset();
    QCOMPARE(m_prompts->unexpectedQuestions, 0);
    QVERIFY(m_watchdog.closedDialogs.isEmpty());
}

// Replaces the input's text by typing, as the user would; typing lets a minus sign in.
void Form1Test::enter(const QString& typed) {
    input().setText(QString());
    QTest::keyClicks(&inputBox(), typed);
    // Fails when the input refused any typed character, so each row converts exactly the text it
    // names.
    QCOMPARE(input().Text(), typed);
}

void Form1Test::opensWithItsDesignState() {
    QCOMPARE(input().Text(), QStringLiteral("0"));
    QVERIFY(result().text().isEmpty());
    QVERIFY(result().isReadOnly());
    QVERIFY(control<QRadioButton>(QStringLiteral("Option1_0")).isChecked());
    // QTRY_ lets events run until the focus arrives, since it may land after the window becomes
    // active.
    QTRY_COMPARE(QApplication::focusWidget(), &inputBox());
}

void Form1Test::convertShowsTheResult_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("shown");
    // The option index gives the direction, in row order: 0 C to F, 1 F to C, 2 C to K, 3 K to C,
    // 4 F to K, 5 K to F. For example, 100 C gives 100 × 9/5 + 32 = 212.
    QTest::newRow("100 C to F") << "100" << 0 << "212";
    QTest::newRow("-40 C to F") << "-40" << 0 << "-40";
    QTest::newRow("32 F to C") << "32" << 1 << "0";
    QTest::newRow("0 C to K") << "0" << 2 << "273.15";
    QTest::newRow("273.15 K to C") << "273.15" << 3 << "0";
    QTest::newRow("212 F to K") << "212" << 4 << "373.15";
    QTest::newRow("0 K to F") << "0" << 5 << "-459.67";
    // The blanks are dropped when the text is read, so "1 0 0" converts as 100.
    QTest::newRow("1 0 0 C to F") << "1 0 0" << 0 << "212";
}

void Form1Test::convertShowsTheResult() {
    QFETCH(QString, typed);
    QFETCH(int, option);
    QFETCH(QString, shown);
    enter(typed);
    // On its indicator: the rest of the option's width beyond its caption does not react.
    auto& direction = control<QRadioButton>(QStringLiteral("Option1_%1").arg(option));
    QTest::mouseClick(&direction, Qt::LeftButton, {}, QPoint(6, direction.height() / 2));
    QVERIFY(direction.isChecked());
    QTest::mouseClick(&command1(0), Qt::LeftButton);
    QCOMPARE(result().text(), shown);
    QVERIFY(m_prompts->messages.isEmpty());
}

void Form1Test::overflowIsReportedAndKeepsTheResult_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("option");
    // Four hundred digits lie beyond the double range before any conversion.
    QTest::newRow("400 nines") << QString(400, QLatin1Char('9')) << 0;
    // Read as about 1e308, within the double range; the result is not.
    QTest::newRow("308 nines C to F") << QString(308, QLatin1Char('9')) << 0;
    QTest::newRow("308 nines K to F") << QString(308, QLatin1Char('9')) << 5;
}

void Form1Test::overflowIsReportedAndKeepsTheResult() {
    QFETCH(QString, typed);
    QFETCH(int, option);
    // A first conversion leaves 212 in the result, so the test can show the overflow does not
    // replace it.
    enter(QStringLiteral("100"));
    QTest::mouseClick(&command1(0), Qt::LeftButton);
    // The option and the long input are set directly; only the convert click goes through the
    // mouse.
    control<QRadioButton>(QStringLiteral("Option1_%1").arg(option)).setChecked(true);
    input().setText(typed);
    QTest::mouseClick(&command1(0), Qt::LeftButton);

    QCOMPARE(m_prompts->messages.size(), 1);
    QCOMPARE(m_prompts->messages[0].title, QStringLiteral("Error"));
    // The number 6 and the word Overflow come in one text, with no icon.
    QCOMPARE(m_prompts->messages[0].text, QStringLiteral("6: Overflow"));
    QCOMPARE(m_prompts->messages[0].icon, Prompts::Icon::None);
    QCOMPARE(result().text(), QStringLiteral("212"));
}

void Form1Test::copyPutsTheResultOnTheClipboard() {
    QClipboard& clipboard = *QApplication::clipboard();
    // A stale text shows that copying an empty result overwrites the clipboard with an empty
    // string.
    clipboard.setText(QStringLiteral("stale"));
    QTest::mouseClick(&command1(1), Qt::LeftButton);
    QCOMPARE(clipboard.text(), QString());

    enter(QStringLiteral("37"));
    QTest::mouseClick(&command1(0), Qt::LeftButton);
    QTest::mouseClick(&command1(1), Qt::LeftButton);
    // 37 × 9/5 + 32 = 98.6.
    QCOMPARE(clipboard.text(), QStringLiteral("98.6"));
}

void Form1Test::mouseReleaseOverAButtonFocusesTheInput_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("Convert, left button") << 0 << Qt::LeftButton;
    // The right and middle rows show that any button's release over a command moves the focus,
    // even when the click itself does nothing.
    QTest::newRow("Convert, right button") << 0 << Qt::RightButton;
    QTest::newRow("Copy, left button") << 1 << Qt::LeftButton;
    QTest::newRow("Copy, middle button") << 1 << Qt::MiddleButton;
}

void Form1Test::mouseReleaseOverAButtonFocusesTheInput() {
    QFETCH(int, index);
    QFETCH(Qt::MouseButton, button);
    // The focus starts on the button, so the test sees it move away to the input.
    command1(index).setFocus();
    QTRY_VERIFY(command1(index).hasFocus());
    QTest::mouseClick(&command1(index), button);
    QTRY_COMPARE(QApplication::focusWidget(), &inputBox());
}

void Form1Test::keyboardActivationLeavesTheFocus() {
    enter(QStringLiteral("100"));
    command1(0).setFocus();
    QTRY_VERIFY(command1(0).hasFocus());
    // Space activates the button from the keyboard: it converts, but unlike a mouse release it
    // leaves the focus where it was.
    QTest::keyClick(&command1(0), Qt::Key_Space);
    QCOMPARE(result().text(), QStringLiteral("212"));
    QVERIFY(command1(0).hasFocus());
}

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
