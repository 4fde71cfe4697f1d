// The time window as it opens: a count of seconds typed, converted, copied, and refused.

#include "fake_prompts.h"
#include "form2_controls.h"
#include "frame/translations.h"
#include "frame/twips_layout.h"
#include "modal_watchdog.h"
#include "time/form2.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace {

// The window's title in this mode, and also the title of every message it raises there.
const QString kNumberCaption = QStringLiteral("Number to Time Converter");
// The one text given for every refused entry, compared whole, including its \r\n line breaks.
const QString kError7 = QStringLiteral("Error!\r\n\r\nYou have to enter a value to convert\r\n"
                                       "or the value you have entered is invalid");

} // namespace

// init builds a fresh Form2 on FakePrompts, in its opening number-to-time mode, with its controls
// found by name. Only tests that call showActive show the window; the others convert and copy on
// the hidden window.
class Form2NumberToTimeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensInNumberToTimeMode();
    void convertsThroughTheWindow_data();
    void convertsThroughTheWindow();
    void refusedEntryGivesError7_data();
    void refusedEntryGivesError7();
    void copyPutsTheSentenceOnTheClipboard();
    void ctrlXInTheEntryCuts();
    void visibleAreaEndsJustBelowTheLowestControl_data();
    void visibleAreaEndsJustBelowTheLowestControl();

private:
    // Returns the result of the wait rather than checking it, so each caller can QVERIFY it within
    // its own test.
    bool showActive();
    void convert(const QString& entry);

    std::unique_ptr<FakePrompts> m_prompts;
    std::unique_ptr<ModalWatchdog> m_watchdog;
    std::unique_ptr<Form2> m_window;
    std::unique_ptr<Form2Controls> m_controls;
};

// The program's texts are English, and the English translation gives their plurals.
void Form2NumberToTimeTest::initTestCase() {
    installTranslations(QLocale(QLocale::English));
}

void Form2NumberToTimeTest::init() {
    m_prompts = std::make_unique<FakePrompts>();
    m_watchdog = std::make_unique<ModalWatchdog>();
    m_window = std::make_unique<Form2>(*m_prompts);
    m_controls = std::make_unique<Form2Controls>(*m_window);
    // Every control pointer is dereferenced later without a check, so a name the window lacks
    // stops the test here.
    QVERIFY(m_controls->complete());
}

void Form2NumberToTimeTest::cleanup() {
    // Checked before anything is destroyed. The controls hold pointers into the window and go
    // first; the window goes before the prompts it was built on.
    QVERIFY(m_watchdog->closedDialogs.isEmpty());
    m_controls.reset();
    m_window.reset();
    m_watchdog.reset();
    m_prompts.reset();
}

bool Form2NumberToTimeTest::showActive() {
    m_window->show();
    m_window->activateWindow();
    return QTest::qWaitForWindowActive(m_window.get());
}

void Form2NumberToTimeTest::convert(const QString& entry) {
    // Clearing first makes the typed entry replace the earlier one instead of adding to it.
    m_controls->Text1->clear();
    QTest::keyClicks(m_controls->Text1, entry);
    QTest::mouseClick(m_controls->Command1, Qt::LeftButton);
}

void Form2NumberToTimeTest::opensInNumberToTimeMode() {
    QVERIFY(showActive());
    const Form2Controls& c = *m_controls;
    QCOMPARE(m_window->windowTitle(), kNumberCaption);
    // markedMode gives mnuNT only when that item is checkable and checked and mnuTN is neither.
    QCOMPARE(c.markedMode(), c.mnuNT);
    QCOMPARE(c.mnuNT->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(c.mnuTN->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));

    for (QWidget* shown :
         std::initializer_list<QWidget*>{c.Label2, c.Text1, c.Command1, c.Label1, c.Command2})
        QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
    // Check1[0] and Text2[6], the first and last rows, stand for the whole row block of the other
    // mode.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{c.Command3, c.Command4, c.Label3, c.Check1[0], c.Text2[6]})
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));

    QCOMPARE(c.Label2->text(), QStringLiteral("Number here:"));
    QCOMPARE(c.Command1->text(), QStringLiteral("Convert"));
    QCOMPARE(c.Command2->text(), QStringLiteral("Copy to clipboard"));
    QVERIFY(c.Label1->text().isEmpty());
    QVERIFY(c.Label1->alignment() & Qt::AlignHCenter);
    QVERIFY(!c.Command2->isEnabled());
    QVERIFY(!c.Command4->isEnabled());
    // Nine characters allow at most 999999999, the largest entry tried below.
    QCOMPARE(c.Text1->maxLength(), 9);
    const QStringList rows{"Years", "Months", "Weeks", "Days", "Hours", "Minutes", "Seconds"};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(c.Check1[i]->text(), rows[i]);
        QVERIFY(!c.Check1[i]->isChecked());
        // Days take one digit (up to 6); every other row takes two (up to 59 at most).
        QCOMPARE(c.Text2[i]->maxLength(), rows[i] == "Days" ? 1 : 2);
    }
    QCOMPARE(QApplication::focusWidget(), c.Text1);

    for (QWidget* input : std::initializer_list<QWidget*>{
             c.Text1, c.Command1, c.Command2, c.Check1[0], c.Text2[0], c.Command3, c.Command4})
        QVERIFY2(!input->accessibleName().isEmpty(), qPrintable(input->objectName()));
    // A result label keeps its own text for assistive tools.
    QVERIFY(c.Label1->accessibleName().isEmpty());
    QVERIFY(c.Label3->accessibleName().isEmpty());
}

void Form2NumberToTimeTest::convertsThroughTheWindow_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("sentence");
    // 3661 = 3600 + 60 + 1, so each unit appears once, in the singular.
    QTest::newRow("3661") << "3661"
                          << "1 hour, 1 Minute, 1 second.";
    // 90.5 rounds half away from zero to 91, which is 60 + 31.
    QTest::newRow("half away from zero") << "90.5"
                                         << "1 Minute, 31 seconds.";
    QTest::newRow("blank inside") << "1 0"
                                  << "10 seconds.";
    // A year counts 29030400 seconds and a month 2419200. Subtracting one year from 58060790
    // leaves 29030390; 11 months leave 2419190; then 3 weeks, 6 days, 23 hours and 59 minutes
    // leave 50 seconds.
    QTest::newRow("just short of two years")
        << "58060790"
        << "1 year, 11 months, 3 weeks, 6 days, 23 hours, 59 Minutes, 50 seconds.";
    // 34 years use 987033600 of the 999999999 seconds, leaving 12966399. That gives 5 months, 1
    // week, 3 days, 1 hour and 46 minutes, and 39 seconds over.
    QTest::newRow("every unit, plural")
        << "999999999"
        << "34 years, 5 months, 1 week, 3 days, 1 hour, 46 Minutes, 39 seconds.";
}

void Form2NumberToTimeTest::convertsThroughTheWindow() {
    QFETCH(QString, entry);
    QFETCH(QString, sentence);
    convert(entry);
    QCOMPARE(m_controls->Label1->text(), sentence);
    QVERIFY(m_controls->Command2->isEnabled());
    QVERIFY(m_prompts->messages.isEmpty());
    // The longest sentences wrap inside the label rather than lose a line.
    const QLabel& label = *m_controls->Label1;
    // heightForWidth at the label's current width is the height that wrapped text needs; the
    // label's own height must be at least that.
    QVERIFY2(label.heightForWidth(label.width()) <= label.height(),
             qPrintable(QStringLiteral("needs %1 px, has %2")
                            .arg(label.heightForWidth(label.width()))
                            .arg(label.height())));
}

void Form2NumberToTimeTest::refusedEntryGivesError7_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("empty") << "";
    QTest::newRow("zero") << "0";
    QTest::newRow("below one") << "0.5";
    QTest::newRow("negative") << "-5";
    QTest::newRow("not a number") << "abc";
    // 9e9 is a valid number, but it lies above 2147483647.
    QTest::newRow("beyond Integer32") << "9e9";
    QTest::newRow("beyond the double range") << "9e999";
}

void Form2NumberToTimeTest::refusedEntryGivesError7() {
    QFETCH(QString, entry);
    QVERIFY(showActive());
    const Form2Controls& c = *m_controls;

    // Before any conversion: nothing to copy yet, and still nothing after the error.
    convert(entry);
    QCOMPARE(m_prompts->messages.size(), 1);
    const FakePrompts::Message& message = m_prompts->messages.first();
    QCOMPARE(message.text, kError7);
    QCOMPARE(message.title, kNumberCaption);
    QCOMPARE(message.icon, Prompts::Icon::Critical);
    // After the error, the focus is back in the entry for another try.
    QCOMPARE(QApplication::focusWidget(), c.Text1);
    QVERIFY(c.Label1->text().isEmpty());
    QVERIFY(!c.Command2->isEnabled());

    // After a conversion, the earlier result stays until the next one succeeds.
    convert(QStringLiteral("60"));
    convert(entry);
    QCOMPARE(m_prompts->messages.size(), 2);
    QCOMPARE(c.Label1->text(), QStringLiteral("1 Minute."));
    QVERIFY(c.Command2->isEnabled());
    QCOMPARE(QApplication::focusWidget(), c.Text1);
}

void Form2NumberToTimeTest::copyPutsTheSentenceOnTheClipboard() {
    QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
    convert(QStringLiteral("3661"));
    QTest::mouseClick(m_controls->Command2, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1 hour, 1 Minute, 1 second."));
}

void Form2NumberToTimeTest::ctrlXInTheEntryCuts() {
    QVERIFY(showActive());
    // Counts every triggering of the mnuExit action, so the test shows Ctrl+X was taken by the
    // entry as a cut and never reached that action.
    QSignalSpy exits(m_window->findChild<QAction*>(QStringLiteral("mnuExit")), &QAction::triggered);
    QTest::keyClicks(m_controls->Text1, QStringLiteral("123"));
    m_controls->Text1->selectAll();
    QTest::keyClick(m_controls->Text1, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(m_controls->Text1->text().isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("123"));
    QCOMPARE(exits.count(), 0);
}

void Form2NumberToTimeTest::visibleAreaEndsJustBelowTheLowestControl_data() {
    QTest::addColumn<bool>("timeToNumber");
    QTest::addColumn<QString>("lowest");
    QTest::newRow("number to time") << false << "Command2";
    QTest::newRow("time to number") << true << "Label3";
}

void Form2NumberToTimeTest::visibleAreaEndsJustBelowTheLowestControl() {
    QFETCH(bool, timeToNumber);
    QFETCH(QString, lowest);
    QVERIFY(showActive());
    // Switching there and back must land on the same height as opening does.
    m_controls->mnuTN->trigger();
    m_controls->mnuNT->trigger();
    if (timeToNumber)
        m_controls->mnuTN->trigger();

    const QWidget* surface = m_window->centralWidget();
    int bottom = 0;
    for (const QWidget* control : surface->findChildren<QWidget*>()) {
        if (control->isVisible())
            bottom = std::max(bottom, control->geometry().bottom() + 1);
    }
    const auto* lowestControl = surface->findChild<QWidget*>(lowest);
    // The named control must be the one reaching lowest among those visible.
    QCOMPARE(lowestControl->geometry().bottom() + 1, bottom);

    // scale compares the surface width with what 3210 twips convert to. The 120-twip margin bound
    // then grows with a window drawn larger than its design.
    const double scale = static_cast<double>(surface->width()) / twipsToPixels(3210);
    const int margin = surface->height() - bottom;
    QVERIFY2(margin > 0 && margin <= twipsToPixels(120, scale),
             qPrintable(QStringLiteral("margin of %1 px").arg(margin)));
}

QTEST_MAIN(Form2NumberToTimeTest)
#include "form2_number_to_time_test.moc"
