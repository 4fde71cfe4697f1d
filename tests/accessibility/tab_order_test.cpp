// The keyboard path through every window and mode: where the focus is when the window is shown,
// and where Tab and Shift+Tab take it from there. Right to left, in Hebrew or with the direction
// forced, the path is the same: the window is mirrored, so Tab from a control goes to the next
// one on its left in the same row.
//
// The read-only result box of the temperature window is a stop on purpose: from there its value
// can be selected and copied, and a screen reader can read it again. Labels are never stops. Of a
// group of options, Tab stops at the selected one only, as the toolkit does; the arrow keys move
// within the group.

#include "running_program.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <memory>

// What is done to the window once it is shown, before its Tab chain is walked.
enum class Before { Nothing, ConvertSeconds, SwitchToTimeToNumber };

Q_DECLARE_METATYPE(WindowId)
Q_DECLARE_METATYPE(Before)
Q_DECLARE_METATYPE(Reading)

namespace {

// A control by the name its window gives it; the box inside a numeric-entry field goes by the
// field's name.
QString stopName(const QWidget* widget) {
    if (!widget)
        return QStringLiteral("(nothing)");
    const QWidget* parent = widget->parentWidget();
    if (parent && parent->focusProxy() == widget)
        return parent->objectName();
    return widget->objectName();
}

// Presses key in the focus widget until the focus comes back to where it started, and gives the
// stops in the order met, the starting one first; a null stop ends a walk that lost the focus or
// never came back.
QList<QWidget*> walk(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    constexpr int kMostStops = 40;
    QWidget* const start = QApplication::focusWidget();
    QList<QWidget*> stops{start};
    for (int press = 0; press < kMostStops && stops.last(); ++press) {
        QTest::keyClick(stops.last(), key, modifiers);
        // Lets the focus-loss checks of the amount boxes run, as they would between two presses.
        QCoreApplication::processEvents();
        if (QApplication::focusWidget() == start)
            return stops;
        stops.append(QApplication::focusWidget());
    }
    if (stops.last())
        stops.append(nullptr); // never came back
    return stops;
}

// Whether each stop that shares a row with the one before it lies further in the reading
// direction; empty when all do, otherwise the two stops out of order.
QString outOfReadingOrder(const QList<QWidget*>& stops, const QMainWindow& window) {
    const bool rightToLeft = window.isRightToLeft();
    for (qsizetype i = 1; i < stops.size() && stops[i]; ++i) {
        const QRect previous(stops[i - 1]->mapTo(&window, QPoint()), stops[i - 1]->size());
        const QRect next(stops[i]->mapTo(&window, QPoint()), stops[i]->size());
        const bool sameRow = previous.top() <= next.bottom() && next.top() <= previous.bottom();
        const int along = next.center().x() - previous.center().x();
        if (sameRow && (rightToLeft ? along >= 0 : along <= 0))
            return stopName(stops[i - 1]) + QLatin1String(" -> ") + stopName(stops[i]);
    }
    return {};
}

QStringList namesOf(const QList<QWidget*>& stops) {
    QStringList names;
    for (const QWidget* stop : stops)
        names.append(stopName(stop));
    return names;
}

// An option that Tab may pass by: one of a group in which another option is selected.
bool passedOverOption(const QWidget& control) {
    const auto* option = qobject_cast<const QRadioButton*>(&control);
    if (!option || option->isChecked())
        return false;
    const QList<QRadioButton*> siblings =
        option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    return std::any_of(siblings.begin(), siblings.end(),
                       [](const QRadioButton* sibling) { return sibling->isChecked(); });
}

// The inputs, buttons, options and check boxes a keyboard user must be able to reach.
QStringList reachableControls(const QMainWindow& window) {
    QStringList names;
    const QList<QWidget*> all = window.centralWidget()->findChildren<QWidget*>();
    for (const QWidget* control : all) {
        const bool kind = qobject_cast<const QLineEdit*>(control) ||
                          qobject_cast<const QAbstractButton*>(control);
        if (kind && control->isVisible() && control->isEnabled() && !passedOverOption(*control))
            names.append(stopName(control));
    }
    return names;
}

} // namespace

class TabOrderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabRunsThroughEveryControlAndBack_data();
    void tabRunsThroughEveryControlAndBack();

private:
    std::unique_ptr<RunningProgram> m_program;
};

void TabOrderTest::init() {
    QFETCH(Reading, reading);
    m_program = runIn(reading);
    QVERIFY(QTest::qWaitForWindowActive(m_program->switcher.current()));
}

void TabOrderTest::cleanup() {
    QVERIFY2(m_program->watchdog.closedDialogs.isEmpty(),
             qPrintable(m_program->watchdog.closedDialogs.join(QLatin1String(", "))));
    QCOMPARE(m_program->prompts.unexpectedQuestions, 0);
    m_program.reset();
}

void TabOrderTest::tabRunsThroughEveryControlAndBack_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<Before>("before");
    QTest::addColumn<QStringList>("chain");
    QTest::addColumn<Reading>("reading");

    QStringList rows;
    for (int row = 0; row < 7; ++row)
        rows << QStringLiteral("Check1_%1").arg(row) << QStringLiteral("Text2_%1").arg(row);
    for (const Reading& reading : kReadings) {
        const char* suffix = reading.rowSuffix;
        QTest::addRow("temperature%s", suffix)
            << WindowId::Form1 << Before::Nothing
            << QStringList{"TextLock1", "Command1_0", "Command1_1", "Option1_0", "Text1"}
            << reading;
        // Copy is disabled until there is something to copy.
        QTest::addRow("number to time%s", suffix)
            << WindowId::Form2 << Before::Nothing << QStringList{"Text1", "Command1"} << reading;
        QTest::addRow("number to time, after a conversion%s", suffix)
            << WindowId::Form2 << Before::ConvertSeconds
            << QStringList{"Text1", "Command1", "Command2"} << reading;
        QTest::addRow("time to number%s", suffix) << WindowId::Form2 << Before::SwitchToTimeToNumber
                                                  << rows + QStringList{"Command3"} << reading;
        QTest::addRow("currency%s", suffix)
            << WindowId::Form3 << Before::Nothing
            << QStringList{"TextLock1", "Command2", "Option1_0", "Command1", "Command3"} << reading;
    }
}

void TabOrderTest::tabRunsThroughEveryControlAndBack() {
    QFETCH(WindowId, window);
    QFETCH(Before, before);
    QFETCH(QStringList, chain);

    QMainWindow* shown = m_program->show(window);
    QVERIFY(shown);
    if (before == Before::ConvertSeconds) {
        shown->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("3661"));
        shown->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    } else if (before == Before::SwitchToTimeToNumber) {
        shown->findChild<QAction*>(QStringLiteral("mnuTN"))->trigger();
    }
    QTRY_COMPARE(stopName(QApplication::focusWidget()), chain.first());

    const QList<QWidget*> forward = walk(Qt::Key_Tab, Qt::NoModifier);
    QCOMPARE(namesOf(forward), chain);
    QCOMPARE(outOfReadingOrder(forward, *shown), QString());
    for (const QWidget* stop : forward) {
        QVERIFY2(!qobject_cast<const QLabel*>(stop), qPrintable(stopName(stop)));
        QVERIFY2(stop->isVisible() && stop->isEnabled(), qPrintable(stopName(stop)));
    }
    QStringList unreached = reachableControls(*shown);
    for (const QString& name : chain)
        unreached.removeAll(name);
    QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(QLatin1String(", "))));

    QStringList backward{chain.first()};
    for (auto stop = chain.crbegin(); stop != chain.crend() - 1; ++stop)
        backward.append(*stop);
    QCOMPARE(namesOf(walk(Qt::Key_Backtab, Qt::ShiftModifier)), backward);

    QVERIFY(m_program->prompts.messages.isEmpty());
}

QTEST_MAIN(TabOrderTest)
#include "tab_order_test.moc"
