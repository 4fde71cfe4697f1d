// What assistive tools read from the windows: a name for every control a user acts on, the shown
// text of every label, descriptions where a caption says too little, and the note on the time
// window's fixed calendar. That a changed result reaches a screen reader is checked over AT-SPI
// (atspi_walkthrough.py): the offscreen platform sends no accessibility updates.

#include "currency/form3.h"
#include "fake_prompts.h"
#include "frame/window_id.h"
#include "modal_watchdog.h"
#include "temperature/form1.h"
#include "time/form2.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Lets WindowId serve as a QTest data column.
Q_DECLARE_METATYPE(WindowId)

namespace {

// The tooltip the time window's count fields and unit boxes must show; 336 days is 12 × 4 × 7, the
// 29,030,400 seconds of kTimeUnits' year.
const QString kCalendarNote =
    QStringLiteral("A month is 4 weeks and a year is 12 such months (336 days).");
const QString kEntryNote = QStringLiteral("Only digits, space, point and minus are accepted");

// Empty when the widget has no accessible interface, which makes a non-empty check fail.
QString accessibleText(QWidget& widget, QAccessible::Text kind) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    return accessible ? accessible->text(kind) : QString();
}

} // namespace

class AssistiveTextTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsAreNamedAndLabelsReadTheirText_data();
    void controlsAreNamedAndLabelsReadTheirText();
    void descriptionsSayWhatCaptionsLeaveOut_data();
    void descriptionsSayWhatCaptionsLeaveOut();
    void timeUnitsStateTheFixedCalendar();

private:
    QMainWindow& open(WindowId id);
    // A control of the window by its name; for a numeric-entry field, the box that takes the
    // focus and that assistive tools read.
    template <typename Control = QWidget> Control& control(const QString& name) {
        auto* found =
            m_window->centralWidget()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        // Moves to the focus proxy, so a field built from several widgets is judged by the widget
        // assistive tools actually read.
        if (found && found->focusProxy())
            found = found->focusProxy();
        auto* typed = qobject_cast<Control*>(found);
        // qFatal aborts the whole run rather than failing one row, so a renamed control is caught
        // at once.
        if (!typed)
            qFatal("no control %s of that kind", qPrintable(name));
        return *typed;
    }

    // Handed to Form3 as its rate folder; init makes a new one for every test, so no stored rate
    // carries over.
    std::unique_ptr<QTemporaryDir> m_rateFolder;
    std::unique_ptr<FakePrompts> m_prompts;
    std::unique_ptr<QMainWindow> m_window;
    std::unique_ptr<ModalWatchdog> m_watchdog;
};

// Runs before each test function and each of its data rows, so every row gets fresh prompts and a
// fresh watchdog.
void AssistiveTextTest::init() {
    m_rateFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_rateFolder->isValid());
    m_prompts = std::make_unique<FakePrompts>();
    m_watchdog = std::make_unique<ModalWatchdog>();
}

void AssistiveTextTest::cleanup() {
    // The window is destroyed first, so any dialog it leaves behind is counted before the checks
    // below.
    m_window.reset();
    // A dialog the watchdog had to close fails the test, and the failure message lists them all.
    QVERIFY2(m_watchdog->closedDialogs.isEmpty(),
             qPrintable(m_watchdog->closedDialogs.join(QLatin1String(", "))));
    QCOMPARE(m_prompts->unexpectedQuestions, 0);
}

QMainWindow& AssistiveTextTest::open(WindowId id) {
    switch (id) {
    case WindowId::Form1:
        m_window = std::make_unique<Form1>(*m_prompts);
        break;
    case WindowId::Form2:
        m_window = std::make_unique<Form2>(*m_prompts);
        break;
    case WindowId::Form3:
        // Queued before the window is built, so a prompt raised while Form3 is constructed has an
        // answer and is not counted as unexpected.
        m_prompts->queueAnswer(QStringLiteral("4.21"));
        m_window = std::make_unique<Form3>(*m_prompts, m_rateFolder->path());
        break;
    }
    m_window->show();
    return *m_window;
}

void AssistiveTextTest::controlsAreNamedAndLabelsReadTheirText_data() {
    QTest::addColumn<WindowId>("window");
    QTest::newRow("temperature") << WindowId::Form1;
    QTest::newRow("time, both modes") << WindowId::Form2;
    QTest::newRow("currency") << WindowId::Form3;
}

void AssistiveTextTest::controlsAreNamedAndLabelsReadTheirText() {
    QFETCH(WindowId, window);
    // findChildren searches recursively and includes hidden widgets, so the time window's controls
    // in both modes are checked.
    const QList<QWidget*> controls = open(window).centralWidget()->findChildren<QWidget*>();
    int named = 0;
    for (QWidget* widget : controls) {
        const QString what = widget->objectName();
        // Every line edit and button must have a non-empty accessible name.
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget)) {
            QVERIFY2(!accessibleText(*widget, QAccessible::Name).isEmpty(), qPrintable(what));
            ++named;
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A name would be read in place of the label's text, and would never change.
            QVERIFY2(label->accessibleName().isEmpty(), qPrintable(what));
            QCOMPARE(accessibleText(*label, QAccessible::Name), label->text());
        }
    }
    // Requires at least five named controls, so a window whose lookup found almost nothing cannot
    // pass.
    QVERIFY(named >= 5);
}

void AssistiveTextTest::descriptionsSayWhatCaptionsLeaveOut_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("temperature input") << WindowId::Form1 << "TextLock1" << kEntryNote;
    QTest::newRow("temperature result")
        << WindowId::Form1 << "Text1"
        << "Result of the last conversion, to two decimal places; read-only";
    QTest::newRow("years amount") << WindowId::Form2 << "Text2_0"
                                  << "Number of years, 1 to 32";
    QTest::newRow("days amount") << WindowId::Form2 << "Text2_3"
                                 << "Number of days, 1 to 6";
    QTest::newRow("seconds amount") << WindowId::Form2 << "Text2_6"
                                    << "Number of seconds, 1 to 59";
    QTest::newRow("currency input") << WindowId::Form3 << "TextLock1" << kEntryNote;
    QTest::newRow("today's rate") << WindowId::Form3 << "Command3"
                                  << "Fetches today's representative rate from the Bank of Israel";
}

void AssistiveTextTest::descriptionsSayWhatCaptionsLeaveOut() {
    QFETCH(WindowId, window);
    QFETCH(QString, name);
    QFETCH(QString, description);
    open(window);
    // Compares the description with the row's text exactly, so any change of wording fails the
    // row.
    QCOMPARE(accessibleText(control(name), QAccessible::Description), description);
}

void AssistiveTextTest::timeUnitsStateTheFixedCalendar() {
    open(WindowId::Form2);
    for (const QString& name :
         {QStringLiteral("Text1"), QStringLiteral("Label1"), QStringLiteral("Label3")})
        QCOMPARE(control(name).toolTip(), kCalendarNote);
    // Runs through the seven unit rows, Check1_0 to Check1_6, the same count as kUnitCount.
    for (int row = 0; row < 7; ++row) {
        auto& unit = control<QCheckBox>(QStringLiteral("Check1_%1").arg(row));
        QCOMPARE(unit.toolTip(), kCalendarNote);
        // The note must also be the checkbox's accessible description, not only its tooltip.
        QCOMPARE(accessibleText(unit, QAccessible::Description), kCalendarNote);
    }
}

// Creates the application object the widgets need, then runs every test slot.
QTEST_MAIN(AssistiveTextTest)
#include "assistive_text_test.moc"
