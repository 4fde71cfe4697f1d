// Start-up, the File, View and Help menus of every window, and switching between the windows.

#include "running_program.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

// Qt Test checks of the converter program as a whole: which window opens first and how it looks,
// the menu bar each of the three windows carries, its keyboard shortcuts, switching windows
// through the View items, and ending the program by Exit, Ctrl+Q or closing the last window. Each
// test function, and each data row, runs against a fresh RunningProgram that init builds and
// cleanup destroys, after checking that its watchdog closed no dialog along the way. Tests reach
// windows through the program's switcher, whose current() is the window in use, and through
// RunningProgram::show, with showWindow added where a test must also return to the temperature
// window. Data-driven tests pair a _data function that fills named columns with a body that
// fetches them by the same names. The metatype declarations let WindowId and Reading values travel
// in those columns.
Q_DECLARE_METATYPE(WindowId)
Q_DECLARE_METATYPE(Reading)

class WindowSwitchingTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so each one starts from a newly built
    // program whose first window is active; the key clicks in the tests rely on that activation.
    void init();
    void cleanup();

    void startsOnTheTemperatureWindowCentred();
    void menusOfEveryWindow_data();
    void menusOfEveryWindow();
    void eachShortcutHasOneCommandInEveryWindow();
    void viewShortcutsReplaceTheWindow_data();
    void viewShortcutsReplaceTheWindow();
    void ownViewItemKeepsItsMarkAndDoesNothing_data();
    void ownViewItemKeepsItsMarkAndDoesNothing();
    void aWindowReopenedStartsAfresh();
    void exitEndsTheProgramFromEveryWindow_data();
    void exitEndsTheProgramFromEveryWindow();
    void ctrlQEndsTheProgramFromEveryWindow_data();
    void ctrlQEndsTheProgramFromEveryWindow();
    void helpIsTheLastMenuAndTellsAboutTheProgram_data();
    void helpIsTheLastMenuAndTellsAboutTheProgram();
    void closingTheWindowEndsTheProgram();

private:
    QMainWindow* showWindow(WindowId id);

    // Owned here and replaced whole: init builds it, and tests that need another reading reset it
    // before calling runIn, so the old program is destroyed before the new one is built.
    std::unique_ptr<RunningProgram> m_program;
};

void WindowSwitchingTest::init() {
    m_program = std::make_unique<RunningProgram>();
    QVERIFY(QTest::qWaitForWindowActive(m_program->switcher.current()));
}

void WindowSwitchingTest::cleanup() {
    // Fails the test if the watchdog had to close any dialog while it ran, listing their names in
    // the message; the reset after it destroys the program so the next init builds its own.
    QVERIFY2(m_program->watchdog.closedDialogs.isEmpty(),
             qPrintable(m_program->watchdog.closedDialogs.join(QLatin1String(", "))));
    m_program.reset();
}

// Unlike RunningProgram::show, switches back to the temperature window too.
QMainWindow* WindowSwitchingTest::showWindow(WindowId id) {
    m_program->switcher.SwitchTo(id);
    return m_program->show(id);
}

void WindowSwitchingTest::startsOnTheTemperatureWindowCentred() {
    QMainWindow* window = m_program->switcher.current();
    QCOMPARE(window->windowTitle(), QStringLiteral("Temprature converter"));
    QVERIFY(window->isVisible());
    // Collects every visible top-level widget, so a second window or a stray dialog shown at start
    // makes the count below differ from 1.
    const QList<QWidget*> shown = [] {
        QList<QWidget*> visible;
        for (QWidget* topLevel : QApplication::topLevelWidgets())
            if (topLevel->isVisible())
                visible.append(topLevel);
        return visible;
    }();
    QCOMPARE(shown.size(), 1);

    // The frame's centre must lie within 4 pixels of the centre of the screen's available area,
    // with x and y offsets summed: 3 right and 1 down still passes, 3 right and 2 down fails.
    const QPoint screenCentre = window->screen()->availableGeometry().center();
    const QPoint windowCentre = window->frameGeometry().center();
    QVERIFY2(
        (screenCentre - windowCentre).manhattanLength() <= 4,
        qPrintable(
            QStringLiteral("window centre %1,%2").arg(windowCentre.x()).arg(windowCentre.y())));
    // With neither a minimise nor a maximise button, and with equal minimum and maximum sizes, the
    // window has one fixed size.
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->minimumSize(), window->maximumSize());
}

// Each row describes one window after the Options items in chosen are triggered in order. It gives
// the menu titles across the bar, then the captions and first shortcuts of all the items,
// flattened in menu order with an empty string where an item has no shortcut, then the object
// names expected to be both checkable and checked.
void WindowSwitchingTest::menusOfEveryWindow_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QStringList>("chosen"); // Options items chosen in turn first
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("shortcuts");
    QTest::addColumn<QStringList>("marked");

    // The Help menu ends every bar: Keyboard Shortcuts at F1, and About without a shortcut.
    const QString help = QStringLiteral("&Help");
    const QStringList helpItems{QStringLiteral("&Keyboard Shortcuts"),
                                QStringLiteral("&About Converter")};
    const QStringList helpShortcuts{QStringLiteral("F1"), QString()};
    // File's Exit and the three View items come first on every bar, so every row starts its items
    // and shortcuts with these four.
    const QStringList shortcuts{QStringLiteral("Ctrl+X"), QStringLiteral("Ctrl+F1"),
                                QStringLiteral("Ctrl+F2"), QStringLiteral("Ctrl+F3")};
    const QStringList fileAndViewItems{
        QStringLiteral("&Exit"), QStringLiteral("&Temperature converter"),
        QStringLiteral("&Numbers to Time converter"), QStringLiteral("&Currency converter")};
    QTest::newRow("temperature") << WindowId::Form1 << QStringList()
                                 << QStringList{QStringLiteral("&File"), QStringLiteral("&View"),
                                                help}
                                 << QStringList{QStringLiteral("&Exit"),
                                                QStringLiteral("&Temperature converneter"),
                                                QStringLiteral("&Numbers to Time converter"),
                                                QStringLiteral("&Currency converter")} +
                                        helpItems
                                 << shortcuts + helpShortcuts
                                 << QStringList{QStringLiteral("mnuTC")};
    // The time window's Options menu holds the two conversion directions; one of them carries a
    // mark, alongside the mark on the window's own View item.
    const QStringList timeMenus{QStringLiteral("&File"), QStringLiteral("&View"),
                                QStringLiteral("&Options"), help};
    const QStringList timeItems = fileAndViewItems +
                                  QStringList{QStringLiteral("&Number to Time Converter"),
                                              QStringLiteral("&Time to Number Converter")} +
                                  helpItems;
    const QStringList timeShortcuts =
        shortcuts + QStringList{QStringLiteral("Ctrl+N"), QStringLiteral("Ctrl+T")} + helpShortcuts;
    QTest::newRow("time") << WindowId::Form2 << QStringList() << timeMenus << timeItems
                          << timeShortcuts
                          << QStringList{QStringLiteral("mnuNTC"), QStringLiteral("mnuNT")};
    // Choosing Time to Number moves the mark off Number to Time, and choosing Number to Time again
    // moves it back, so at most one direction is marked.
    QTest::newRow("time, time to number")
        << WindowId::Form2 << QStringList{QStringLiteral("mnuTN")} << timeMenus << timeItems
        << timeShortcuts << QStringList{QStringLiteral("mnuNTC"), QStringLiteral("mnuTN")};
    QTest::newRow("time, back to number to time")
        << WindowId::Form2 << QStringList{QStringLiteral("mnuTN"), QStringLiteral("mnuNT")}
        << timeMenus << timeItems << timeShortcuts
        << QStringList{QStringLiteral("mnuNTC"), QStringLiteral("mnuNT")};
    // In the currency window only Today's Rate and Rate History have shortcuts, and no Options
    // item carries a mark.
    QTest::newRow("currency") << WindowId::Form3 << QStringList()
                              << QStringList{QStringLiteral("&File"), QStringLiteral("&View"),
                                             QStringLiteral("&Options"), help}
                              << fileAndViewItems +
                                     QStringList{QStringLiteral("&Today's Rate"),
                                                 QStringLiteral("Rate &Source"),
                                                 QStringLiteral("&Currency"),
                                                 QStringLiteral("Rate &History…")} +
                                     helpItems
                              << shortcuts +
                                     QStringList{QStringLiteral("Ctrl+R"), QString(), QString(),
                                                 QStringLiteral("Ctrl+H")} +
                                     helpShortcuts
                              << QStringList{QStringLiteral("mnuCC")};
}

// A shortcut learnt in one window must not do something else in another.
void WindowSwitchingTest::eachShortcutHasOneCommandInEveryWindow() {
    // Maps each shortcut's text to the object name of the first action found with it; the same
    // command carries the same object name in every window, so Exit's Ctrl+X in all three windows
    // counts once.
    QMap<QString, QString> commandOf;
    // The final count of ten is the nine distinct first shortcuts in the menusOfEveryWindow rows
    // plus Ctrl+Q, so a shortcut added or lost anywhere changes the total.
    for (const WindowId id : {WindowId::Form1, WindowId::Form2, WindowId::Form3}) {
        QMainWindow* shown = m_program->show(id);
        QVERIFY(shown);
        // Takes every action in the window, not only those on the bar, and every key of each
        // action rather than the first, so a second key such as Ctrl+Q is counted too.
        for (const QAction* item : shown->findChildren<QAction*>()) {
            for (const QKeySequence& key : item->shortcuts()) {
                const QString shortcut = key.toString();
                // A shortcut not seen before defaults to this action's own name and so passes; a
                // shortcut already seen must map to the same name as before.
                QVERIFY2(commandOf.value(shortcut, item->objectName()) == item->objectName(),
                         qPrintable(shortcut));
                commandOf.insert(shortcut, item->objectName());
            }
        }
    }
    // Ctrl+X and Ctrl+Q both reach Exit.
    QCOMPARE(commandOf.size(), 10);
    QCOMPARE(commandOf.value(QStringLiteral("Ctrl+Q")), QStringLiteral("mnuExit"));
}

// Only a marked item is checkable: styles draw an empty box beside a checkable item without its
// mark.
void WindowSwitchingTest::menusOfEveryWindow() {
    QFETCH(WindowId, window);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, menus);
    QFETCH(QStringList, items);
    QFETCH(QStringList, shortcuts);
    QFETCH(QStringList, marked);

    QMainWindow* shown = m_program->show(window);
    QVERIFY(shown);
    // Options items are triggered by object name before the bar is read, so a row can check where
    // the marks stand after a choice.
    for (const QString& item : chosen)
        shown->findChild<QAction*>(item)->trigger();

    QStringList menuTitles, itemCaptions, itemShortcuts, checkable, checked;
    // Walks the bar from left to right in action order, and each menu from top to bottom, so every
    // list below is in that order.
    for (QAction* menuAction : shown->menuBar()->actions()) {
        menuTitles << menuAction->text();
        for (QAction* item : menuAction->menu()->actions()) {
            itemCaptions << item->text();
            // shortcut() gives only an action's first key, so Exit shows Ctrl+X here even though
            // Ctrl+Q also reaches it.
            itemShortcuts << item->shortcut().toString();
            if (item->isCheckable())
                checkable << item->objectName();
            if (item->isChecked())
                checked << item->objectName();
        }
    }
    QCOMPARE(menuTitles, menus);
    QCOMPARE(itemCaptions, items);
    QCOMPARE(itemShortcuts, shortcuts);
    // Comparing both lists with the same names requires every checkable item to be checked and
    // every checked item to be listed, in bar order.
    QCOMPARE(checkable, marked);
    QCOMPARE(checked, marked);
}

// The key column holds an int that the body turns back into a Qt::Key and sends with Control, so
// each row presses Ctrl with F1, F2 or F3 from a window other than the one that key opens.
void WindowSwitchingTest::viewShortcutsReplaceTheWindow_data() {
    QTest::addColumn<WindowId>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("caption");

    QTest::newRow("temperature, Ctrl+F2")
        << WindowId::Form1 << int(Qt::Key_F2) << QStringLiteral("Number to Time Converter");
    QTest::newRow("temperature, Ctrl+F3")
        << WindowId::Form1 << int(Qt::Key_F3) << QStringLiteral("Currency Converter");
    QTest::newRow("time, Ctrl+F1")
        << WindowId::Form2 << int(Qt::Key_F1) << QStringLiteral("Temprature converter");
    QTest::newRow("time, Ctrl+F3")
        << WindowId::Form2 << int(Qt::Key_F3) << QStringLiteral("Currency Converter");
    QTest::newRow("currency, Ctrl+F1")
        << WindowId::Form3 << int(Qt::Key_F1) << QStringLiteral("Temprature converter");
    QTest::newRow("currency, Ctrl+F2")
        << WindowId::Form3 << int(Qt::Key_F2) << QStringLiteral("Number to Time Converter");
}

void WindowSwitchingTest::viewShortcutsReplaceTheWindow() {
    QFETCH(WindowId, from);
    QFETCH(int, key);
    QFETCH(QString, caption);

    QMainWindow* start = m_program->show(from);
    QVERIFY(start);
    // The guarded pointer becomes null once the old window is deleted, which the last check waits
    // for.
    QPointer<QMainWindow> previous = start;
    QTest::keyClick(start, Qt::Key(key), Qt::ControlModifier);

    // Built once: a copy built and closed unseen would have run its opening for nothing, and any
    // question it asks there twice. A window closed is deleted only once the event loop turns, so
    // every window the switch built is still here.
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    QCOMPARE(std::ranges::count_if(topLevels,
                                   [&](const QWidget* window) {
                                       return qobject_cast<const QMainWindow*>(window) &&
                                              window->windowTitle() == caption;
                                   }),
             1);
    // The switcher must now report the new window as current, showing on screen.
    QMainWindow* now = m_program->switcher.current();
    QVERIFY(now);
    QCOMPARE(now->windowTitle(), caption);
    QVERIFY(now->isVisible());
    // Deletion of the closed window happens on a later turn of the event loop, so QTRY_VERIFY
    // keeps processing events until the pointer clears or the wait times out.
    QTRY_VERIFY(!previous); // closed and gone
}

void WindowSwitchingTest::ownViewItemKeepsItsMarkAndDoesNothing_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("item");
    QTest::newRow("temperature") << WindowId::Form1 << QStringLiteral("mnuTC");
    QTest::newRow("time") << WindowId::Form2 << QStringLiteral("mnuNTC");
    QTest::newRow("currency") << WindowId::Form3 << QStringLiteral("mnuCC");
}

void WindowSwitchingTest::ownViewItemKeepsItsMarkAndDoesNothing() {
    QFETCH(WindowId, window);
    QFETCH(QString, item);

    QMainWindow* shown = m_program->show(window);
    QVERIFY(shown);
    auto* own = shown->findChild<QAction*>(item);
    QVERIFY(own);
    own->trigger();
    own->trigger();
    // Comparing pointers shows that the switcher kept this very window rather than building it
    // again.
    QCOMPARE(m_program->switcher.current(), shown);
    QVERIFY(own->isChecked());
}

void WindowSwitchingTest::aWindowReopenedStartsAfresh() {
    QMainWindow* first = m_program->switcher.current();
    // The new title only marks this instance: after a round trip through Form2, the temperature
    // window must carry its title as built, so it is a new window and not the marked one shown
    // again.
    first->setWindowTitle(QStringLiteral("changed"));
    showWindow(WindowId::Form2);
    QMainWindow* again = showWindow(WindowId::Form1);
    QCOMPARE(again->windowTitle(), QStringLiteral("Temprature converter"));
}

void WindowSwitchingTest::exitEndsTheProgramFromEveryWindow_data() {
    QTest::addColumn<WindowId>("window");
    QTest::newRow("temperature") << WindowId::Form1;
    QTest::newRow("time") << WindowId::Form2;
    QTest::newRow("currency") << WindowId::Form3;
}

void WindowSwitchingTest::exitEndsTheProgramFromEveryWindow() {
    QFETCH(WindowId, window);
    QMainWindow* shown = m_program->show(window);
    QVERIFY(shown);
    // The spy exists before the key press so that the emission is caught; QTRY_COMPARE keeps the
    // event loop turning in case the ending happens on a later pass.
    QSignalSpy ended(&m_program->switcher, &WindowSwitcher::lastWindowClosed);
    // Ctrl+X reaches File > Exit from wherever the focus is, unless a text box that can cut has
    // it; the focus is on the window itself here.
    shown->setFocus();
    QTest::keyClick(shown, Qt::Key_X, Qt::ControlModifier);
    QTRY_COMPARE(ended.count(), 1);
    // With the last window gone, the switcher has no current window.
    QVERIFY(!m_program->switcher.current());
}

void WindowSwitchingTest::ctrlQEndsTheProgramFromEveryWindow_data() {
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<WindowId>("window");
    // Every window in both readings; addRow appends the reading's suffix to each row name, which
    // keeps the six names distinct.
    for (const Reading& reading : {kEnglish, kHebrew}) {
        QTest::addRow("temperature%s", reading.rowSuffix) << reading << WindowId::Form1;
        QTest::addRow("time%s", reading.rowSuffix) << reading << WindowId::Form2;
        QTest::addRow("currency%s", reading.rowSuffix) << reading << WindowId::Form3;
    }
}

// Unlike Ctrl+X, Ctrl+Q means nothing to a text box, so it quits from the control the window
// gives the focus to at opening, an entry field in each.
void WindowSwitchingTest::ctrlQEndsTheProgramFromEveryWindow() {
    QFETCH(Reading, reading);
    QFETCH(WindowId, window);
    // The program init built is destroyed before runIn builds one in the row's reading, so the two
    // never exist together.
    m_program.reset();
    m_program = runIn(reading);
    QMainWindow* shown = m_program->show(window);
    QVERIFY(shown);
    QSignalSpy ended(&m_program->switcher, &WindowSwitcher::lastWindowClosed);
    // The key goes to whichever widget holds the focus when the window opens, which must lie
    // inside the shown window, rather than to the window itself as in the Ctrl+X test.
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused && focused->window() == shown);
    QTest::keyClick(focused, Qt::Key_Q, Qt::ControlModifier);
    QTRY_COMPARE(ended.count(), 1);
    QVERIFY(!m_program->switcher.current());
}

void WindowSwitchingTest::helpIsTheLastMenuAndTellsAboutTheProgram_data() {
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("title");
    // What the program does and its licence, in the language read.
    QTest::addColumn<QStringList>("sentences");
    // Each expected sentence need only appear somewhere in the box's text.
    const QStringList english{QStringLiteral("Converts temperatures, times and currencies."),
                              QStringLiteral("Free software under the MIT licence.")};
    const QStringList hebrew{QStringLiteral("ממיר טמפרטורות, זמנים ומטבעות."),
                             QStringLiteral("תוכנה חופשית ברישיון MIT.")};
    for (const WindowId window : {WindowId::Form1, WindowId::Form2, WindowId::Form3}) {
        // Row names are built from the window enum's value plus one, and the Hebrew rows add that
        // reading's suffix.
        const int index = static_cast<int>(window) + 1;
        QTest::addRow("Form%d", index)
            << kEnglish << window << QStringLiteral("About Converter") << english;
        QTest::addRow("Form%d%s", index, kHebrew.rowSuffix)
            << kHebrew << window << QStringLiteral("אודות ממיר") << hebrew;
    }
}

// The About box, from the last menu of the bar (which stands at its left in right-to-left), names
// the program, its version, what it does, its licence and the addresses of its metainfo.
void WindowSwitchingTest::helpIsTheLastMenuAndTellsAboutTheProgram() {
    QFETCH(Reading, reading);
    QFETCH(WindowId, window);
    QFETCH(QString, title);
    QFETCH(QStringList, sentences);
    m_program.reset();
    m_program = runIn(reading);
    QMainWindow* shown = m_program->show(window);
    QVERIFY(shown);
    // The window's layout direction must follow the reading, so in the right-to-left reading the
    // last menu is drawn at the left of the bar.
    QCOMPARE(shown->isRightToLeft(), reading.rightToLeft());

    const QList<QAction*> menus = shown->menuBar()->actions();
    // The last action on the bar must open the menu named mnuHelp, which holds two items; the last
    // of them is About, whose caption is the title with an ampersand in front.
    QCOMPARE(menus.constLast()->menu()->objectName(), QStringLiteral("mnuHelp"));
    const QList<QAction*> helpItems = menus.constLast()->menu()->actions();
    QCOMPARE(helpItems.size(), 2);
    QCOMPARE(helpItems.constLast()->text(), QStringLiteral("&") + title);
    // Counting the messages before and after the trigger shows that exactly one box was shown for
    // this trigger, whatever came before.
    const int before = m_program->prompts.messages.size();
    helpItems.constLast()->trigger();

    QCOMPARE(m_program->prompts.messages.size(), before + 1);
    const FakePrompts::Message& box = m_program->prompts.messages.constLast();
    QCOMPARE(box.title, title);
    // The first line, up to the first CRLF, must start with the last word of the title, Converter
    // in English, and must contain the version text the build defines.
    const QString nameAndVersion = box.text.section(QStringLiteral("\r\n"), 0, 0);
    QVERIFY2(nameAndVersion.startsWith(title.section(QLatin1Char(' '), -1)) &&
                 nameAndVersion.contains(QLatin1String(PROJECT_VERSION_TEXT)),
             qPrintable(nameAndVersion));
    // Both build-defined addresses must appear anywhere in the box, along with each expected
    // sentence.
    const QStringList addresses{QStringLiteral(SOURCE_URL), QStringLiteral(BUGTRACKER_URL)};
    for (const QString& line : sentences + addresses)
        QVERIFY2(box.text.contains(line), qPrintable(box.text));
    // Showing the box must leave the same window current.
    QCOMPARE(m_program->switcher.current(), shown);
}

void WindowSwitchingTest::closingTheWindowEndsTheProgram() {
    // The spy starts before the switch, so the check below proves that the temperature window
    // closing during a switch to Form2 does not count as the last window closing.
    QSignalSpy ended(&m_program->switcher, &WindowSwitcher::lastWindowClosed);
    QMainWindow* time = showWindow(WindowId::Form2);
    QCOMPARE(ended.count(), 0);
    // Closing the one window left through its own close, rather than Exit, must end the program
    // exactly once.
    time->close();
    QTRY_COMPARE(ended.count(), 1);
}

QTEST_MAIN(WindowSwitchingTest)
#include "window_switching_test.moc"
