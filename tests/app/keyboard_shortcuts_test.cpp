// Help > Keyboard Shortcuts (F1): every shortcut the menus of the three windows carry and the keys
// of Rate History, in the language read and mirrored right to left, as a list a screen reader
// reads item by item.

#include "frame/shortcuts_dialog.h"
#include "left_to_right.h"
#include "running_program.h"

#include <QAccessible>
#include <QAction>
#include <QListWidget>
#include <QMainWindow>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(WindowId)
Q_DECLARE_METATYPE(Reading)

namespace {

// "Exit: Ctrl+X, Ctrl+Q", as the list shows a command of the menus.
QString rowOf(const QAction& item) {
    QStringList keys;
    for (const QKeySequence& key : item.shortcuts())
        keys << key.toString(QKeySequence::NativeText);
    // The list names a command without the dots that say a dialog follows.
    return QString(item.text()).remove(QLatin1Char('&')).remove(QChar(0x2026)) +
           QStringLiteral(": ") + keys.join(QStringLiteral(", "));
}

// The items of the list that are not headings.
QStringList rowsOf(const QListWidget& list) {
    QStringList rows;
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->flags() & Qt::ItemIsSelectable)
            rows << list.item(row)->text();
    return rows;
}

} // namespace

class KeyboardShortcutsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void f1ListsEveryShortcutOfTheMenus_data();
    void f1ListsEveryShortcutOfTheMenus();
    void theListIsTranslatedAndMirrored_data();
    void theListIsTranslatedAndMirrored();

private:
    // Presses F1 in the window and gives the list that opens over it.
    ShortcutsDialog* pressF1(QMainWindow& window);
    // The rows the menus of all three windows give, ending on the temperature window.
    QStringList rowsOfEveryMenu();

    std::unique_ptr<RunningProgram> m_program;
};

void KeyboardShortcutsTest::cleanup() {
    if (m_program)
        QCOMPARE(m_program->watchdog.closedDialogs, QStringList());
    m_program.reset();
}

ShortcutsDialog* KeyboardShortcutsTest::pressF1(QMainWindow& window) {
    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_F1);
    auto* dialog = window.findChild<ShortcutsDialog*>();
    if (dialog) {
        m_program->watchdog.allow(dialog);
        (void)QTest::qWaitForWindowExposed(dialog);
    }
    return dialog;
}

QStringList KeyboardShortcutsTest::rowsOfEveryMenu() {
    QStringList rows;
    for (const WindowId id : {WindowId::Form2, WindowId::Form3, WindowId::Form1}) {
        m_program->switcher.SwitchTo(id);
        QMainWindow* window = m_program->switcher.current();
        for (const QAction* item : window->findChildren<QAction*>()) {
            // The temperature window's own View item is spelled its own way; its key is that of
            // the same item in the other windows.
            if (!item->shortcuts().isEmpty() && !rows.contains(rowOf(*item)) &&
                !(id == WindowId::Form1 && item->objectName() == QLatin1String("mnuTC")))
                rows << rowOf(*item);
        }
    }
    return rows;
}

void KeyboardShortcutsTest::f1ListsEveryShortcutOfTheMenus_data() {
    QTest::addColumn<WindowId>("window");
    QTest::newRow("temperature") << WindowId::Form1;
    QTest::newRow("time") << WindowId::Form2;
    QTest::newRow("currency") << WindowId::Form3;
}

// Taken from the menus themselves, so that a shortcut added, changed or taken away there and not
// in the list fails here.
void KeyboardShortcutsTest::f1ListsEveryShortcutOfTheMenus() {
    QFETCH(WindowId, window);
    m_program = std::make_unique<RunningProgram>();
    QStringList expected = rowsOfEveryMenu();
    // Keys that no menu item carries: the first menu, and those of Rate History's chart and
    // buttons.
    expected << QStringLiteral("Open the first menu: F10")
             << QStringLiteral("Previous or next published day: Left, Right")
             << QStringLiteral("First or last published day: Home, End")
             << QStringLiteral("A week back or forward: PgUp, PgDown")
             << QStringLiteral("The Day field's calendar: Alt+Down, F4")
             << QStringLiteral("Keyboard Shortcuts: F1")
             << QStringLiteral("Use This Rate: Enter") << QStringLiteral("Cancel: Esc");

    QMainWindow* shown = m_program->show(window);
    QVERIFY(shown);
    ShortcutsDialog* dialog = pressF1(*shown);
    QVERIFY(dialog);
    QCOMPARE(QApplication::activeModalWidget(), dialog);
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("List1"));
    QVERIFY(list);
    QStringList listed = rowsOf(*list);
    listed.sort();
    expected.sort();
    QCOMPARE(listed, expected);

    // A list of items to a screen reader, the headings among them.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
    QVERIFY(read);
    QCOMPARE(read->role(), QAccessible::List);
    QCOMPARE(read->childCount(), list->count());
    for (int row = 0; row < list->count(); ++row) {
        QCOMPARE(read->child(row)->role(), QAccessible::ListItem);
        QCOMPARE(read->child(row)->text(QAccessible::Name), list->item(row)->text());
    }

    // Escape closes it, and the window is as it was.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!shown->findChild<ShortcutsDialog*>());
    QCOMPARE(m_program->switcher.current(), shown);
}

void KeyboardShortcutsTest::theListIsTranslatedAndMirrored_data() {
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("exit");
    QTest::newRow("Hebrew") << kHebrew << QStringLiteral("קיצורי מקלדת") << QStringLiteral("יציאה");
    QTest::newRow("Arabic") << kArabic << QStringLiteral("اختصارات لوحة المفاتيح")
                            << QStringLiteral("خروج");
    QTest::newRow("Russian") << kRussian << QStringLiteral("Сочетания клавиш")
                             << QStringLiteral("Выход");
}

// The keys as the menus show them, in Qt's words for the language, and set left to right in a
// right-to-left list.
void KeyboardShortcutsTest::theListIsTranslatedAndMirrored() {
    QFETCH(Reading, reading);
    QFETCH(QString, title);
    QFETCH(QString, exit);
    m_program = runIn(reading);
    QMainWindow* shown = m_program->switcher.current();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    ShortcutsDialog* dialog = pressF1(*shown);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(dialog->isRightToLeft(), reading.rightToLeft());
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("List1"));
    QVERIFY(list);
    QCOMPARE(list->isRightToLeft(), reading.rightToLeft());

    const QString keys = rowOf(*shown->findChild<QAction*>(QStringLiteral("mnuExit")))
                             .section(QStringLiteral(": "), 1);
    const QString exitRow =
        exit + QStringLiteral(": ") + (reading.rightToLeft() ? leftToRight(keys) : keys);
    const QStringList rows = rowsOf(*list);
    QVERIFY2(rows.contains(exitRow), qPrintable(rows.join(QLatin1Char('\n'))));
    dialog->reject();
}

QTEST_MAIN(KeyboardShortcutsTest)
#include "keyboard_shortcuts_test.moc"
