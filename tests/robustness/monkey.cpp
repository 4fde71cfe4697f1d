/*
 * Drives a Qt main window with random input for robustness runs. Each call of act performs one
 * step, chosen at random: typing a key, a control chord, a mouse click, a menu command, a menu
 * mnemonic, or closing the window. It returns a line describing that step for a log. Every random
 * draw goes through below on the generator seeded in the constructor, so one seed gives one
 * sequence of draws. While a popup menu is open, act only works that popup. fillClipboard and
 * answer take their text from randomText and the number-like pool.
 */
#include "monkey.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <array>

namespace {

// Texts that read as numbers in some way, or nearly: the edges of a Single, of a Double, and
// forms the number reader may or may not take.
constexpr std::array kNumberLike{
    "4.21",         "3.8",      "0",        "-1",       "1E+30", "1e39",       "12345678",
    "-0",           ".5",       "5.",       "1,000",    "  12 ", "&H1F",       "1D2",
    "3.402823E+38", "3.5E+38",  "-3.4E+38", "0.000001", "1E-45", "1e309",      "9999999999",
    "NaN",          "Infinity", "-",        ".",        "1.2.3", "2147483648",
};

// Characters no number key types, some beyond Latin-1 and one beyond the basic plane.
constexpr std::array kForeign{u"\u00E9", u"\u20AA", u"\u0663", u"\uFF11", u"\U0001F600",
                              u"\t",     u"\r\n",   u"\b",     u"\u00A0"};

// Keys go to the focused widget only when it sits in this window; with nothing focused, or focus
// in another top-level window, the window itself receives them.
QWidget* keyTarget(QMainWindow& window) {
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == &window ? focus : &window;
}

// Names a control as the log shows it: Text1 inside TextLock1 reads TextLock1.Text1.
QString nameOf(const QWidget& widget) {
    // A control with no object name is shown by its class name, such as QLineEdit.
    const QString own = widget.objectName().isEmpty()
                            ? QString::fromLatin1(widget.metaObject()->className())
                            : widget.objectName();
    const QWidget* parent = widget.parentWidget();
    // Only one level of prefix is added, and only when the direct parent is a named widget that is
    // not the window itself.
    if (parent && !parent->isWindow() && !parent->objectName().isEmpty())
        return parent->objectName() + QLatin1Char('.') + own;
    return own;
}

// A text as the log shows it: control characters spelled out, long texts cut.
QString quoted(const QString& text) {
    // The cut to 40 characters happens before escaping, so the shown text can be longer than 40;
    // the real length is appended only when something was cut.
    QString shown = text.left(40);
    // Backslashes are doubled first; done later, they would also double the backslashes the other
    // replacements insert.
    shown.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"))
        .replace(QLatin1Char('\b'), QLatin1String("\\b"));
    if (text.size() > 40)
        shown += QStringLiteral("...(%1 chars)").arg(text.size());
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString keyName(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return QKeySequence(QKeyCombination(modifiers, key)).toString();
}

// findChildren searches the whole tree under the central widget, so nested buttons and line edits
// count, but only visible, enabled ones.
QList<QWidget*> clickable(QMainWindow& window) {
    QList<QWidget*> controls;
    for (QWidget* control : window.centralWidget()->findChildren<QWidget*>()) {
        if ((qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)) &&
            control->isVisible() && control->isEnabled())
            controls.append(control);
    }
    return controls;
}

// Separators and hidden or disabled items are left out, so every pick is an item a user could
// choose.
QList<QAction*> commandsOf(const QMenu& menu) {
    QList<QAction*> commands;
    for (QAction* item : menu.actions()) {
        if (!item->isSeparator() && item->isVisible() && item->isEnabled())
            commands.append(item);
    }
    return commands;
}

} // namespace

Monkey::Monkey(quint32 seed) : m_random(seed) {}

// Every random choice in the class comes through here, which is what makes a run repeatable from
// its seed.
int Monkey::below(int bound) {
    return int(m_random.bounded(bound));
}

// With below(100) spanning 0 to 99, chance(20) succeeds on 20 of the 100 values.
bool Monkey::chance(int percent) {
    return below(100) < percent;
}

QString Monkey::act(QMainWindow& window) {
    // An open popup holds the keyboard and mouse until it is used or dismissed.
    if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        return chooseInPopup(*popup);

    // Out of 1000: typing 560, control chords 110, clicks 260, menu commands 60, mnemonics 9, and
    // closing the window 1, only on roll 999.
    const int roll = below(1000);
    if (roll < 560)
        return typeKey(window);
    if (roll < 670)
        return pressControlKey(window);
    if (roll < 930)
        return click(window);
    if (roll < 990)
        return triggerMenuItem(window);
    if (roll < 999)
        return openMenuByMnemonic(window);
    window.close();
    return QStringLiteral("close the window");
}

QString Monkey::typeKey(QMainWindow& window) {
    QWidget* target = keyTarget(window);
    const QString where = QStringLiteral(" in ") + nameOf(*target);
    const int kind = below(100);
    // Out of 100: number keys 35, other printable ASCII 15, keypad 5, shifted digits 5, foreign
    // text 3, and editing keys the remaining 37.
    if (kind < 35) {
        constexpr char kNumberKeys[] = "0123456789-. ";
        // sizeof counts the closing NUL, hence the minus one: the pick is among the 13 characters,
        // space included.
        const char key = kNumberKeys[below(int(sizeof kNumberKeys) - 1)];
        QTest::keyClick(target, key);
        return QStringLiteral("type ") + quoted(QString(QLatin1Char(key))) + where;
    }
    if (kind < 50) {
        // Any of the 94 characters from '!' to '~'; space is left to the number keys above.
        const char key = char('!' + below('~' - '!' + 1));
        QTest::keyClick(target, key);
        return QStringLiteral("type ") + quoted(QString(QLatin1Char(key))) + where;
    }
    if (kind < 55) {
        constexpr std::array keypad{Qt::Key_0, Qt::Key_5, Qt::Key_9, Qt::Key_Minus, Qt::Key_Period};
        const Qt::Key key = keypad[below(int(keypad.size()))];
        QTest::keyClick(target, key, Qt::KeypadModifier);
        return QStringLiteral("keypad ") + keyName(key, Qt::NoModifier) + where;
    }
    if (kind < 60) {
        // The digit's key with Shift types the symbol above it.
        const int digit = below(10);
        // The digit indexes the string: 0 gives ')', 1 gives '!', 9 gives '('; key code and text
        // are sent apart, so the widget sees Key_1 with Shift but receives '!'.
        const QString symbol = QString(QLatin1Char(")!@#$%^&*("[digit]));
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(Qt::Key_0 + digit), symbol,
                            Qt::ShiftModifier);
        return QStringLiteral("Shift+%1 typing ").arg(digit) + quoted(symbol) + where;
    }
    if (kind < 63) {
        const QString text = QString::fromUtf16(kForeign[below(int(kForeign.size()))]);
        // No key code, only text, which may be two UTF-16 units (the emoji) or a pair such as
        // \r\n.
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text, Qt::NoModifier);
        return QStringLiteral("type ") + quoted(text) + where;
    }
    constexpr std::array editing{Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab,    Qt::Key_Backtab,
                                 Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,
                                 Qt::Key_Home,      Qt::Key_End,    Qt::Key_Return, Qt::Key_Enter,
                                 Qt::Key_Escape};
    const Qt::Key key = editing[below(int(editing.size()))];
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // Backtab always carries Shift; Home, End, Left, Up, Right and Down get Shift on one press in
    // five.
    if (key == Qt::Key_Backtab || (key >= Qt::Key_Home && key <= Qt::Key_Down && chance(20)))
        modifiers = Qt::ShiftModifier;
    QTest::keyClick(target, key, modifiers);
    return QStringLiteral("key ") + keyName(key, modifiers) + where;
}

QString Monkey::pressControlKey(QMainWindow& window) {
    struct Chord {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int weight;
    };
    // The weights sum to 89, and pasting is most likely: Ctrl+V at 16 plus Shift+Insert at 4.
    constexpr std::array chords{
        Chord{Qt::Key_A, Qt::ControlModifier, 10},  Chord{Qt::Key_C, Qt::ControlModifier, 10},
        Chord{Qt::Key_V, Qt::ControlModifier, 16},  Chord{Qt::Key_Insert, Qt::ShiftModifier, 4},
        Chord{Qt::Key_Z, Qt::ControlModifier, 5},   Chord{Qt::Key_T, Qt::ControlModifier, 10},
        Chord{Qt::Key_N, Qt::ControlModifier, 5},   Chord{Qt::Key_F1, Qt::ControlModifier, 8},
        Chord{Qt::Key_F2, Qt::ControlModifier, 10}, Chord{Qt::Key_F3, Qt::ControlModifier, 10},
        Chord{Qt::Key_X, Qt::ControlModifier, 1},
    };
    int total = 0;
    for (const Chord& chord : chords)
        total += chord.weight;
    int roll = below(total);
    std::size_t chosen = 0;
    // Walks down the weights until the roll fits: a roll of 25 passes Ctrl+A (leaving 15) and
    // Ctrl+C (leaving 5), then 5 < 16 picks Ctrl+V.
    while (roll >= chords[chosen].weight)
        roll -= chords[chosen++].weight;
    const Chord& chord = chords[chosen];

    QString clipboard;
    // Seven pastes in ten refill the clipboard first; the rest paste whatever it already holds.
    if ((chord.key == Qt::Key_V || chord.key == Qt::Key_Insert) && chance(70))
        clipboard = fillClipboard() + QStringLiteral(", ");
    QWidget* target = keyTarget(window);
    // The log line is built before the key is sent, so it names the target as it was before the
    // chord acted.
    const QString done = clipboard + QStringLiteral("key ") + keyName(chord.key, chord.modifiers) +
                         QStringLiteral(" in ") + nameOf(*target);
    QTest::keyClick(target, chord.key, chord.modifiers);
    return done;
}

QString Monkey::click(QMainWindow& window) {
    const QList<QWidget*> controls = clickable(window);
    // Now and then the bare surface between the controls, which takes no focus.
    QWidget* target = controls.isEmpty() || chance(4) ? window.centralWidget()
                                                      : controls[below(int(controls.size()))];
    // qMax keeps the bound at least 1 for a widget of zero width or height, whose point is then
    // 0,0.
    const QPoint at(below(qMax(1, target->width())), below(qMax(1, target->height())));
    const int roll = below(100);
    // Left 85 percent, right 10, middle 5.
    const Qt::MouseButton button = roll < 85   ? Qt::LeftButton
                                   : roll < 95 ? Qt::RightButton
                                               : Qt::MiddleButton;
    const QString done = QStringLiteral("click %1 on %2 at %3,%4")
                             .arg(button == Qt::LeftButton    ? QStringLiteral("left")
                                  : button == Qt::RightButton ? QStringLiteral("right")
                                                              : QStringLiteral("middle"),
                                  nameOf(*target))
                             .arg(at.x())
                             .arg(at.y());
    // Only left clicks become double clicks, 8 percent of them.
    if (button == Qt::LeftButton && chance(8)) {
        QTest::mouseDClick(target, button, Qt::NoModifier, at);
        return QStringLiteral("double-") + done;
    }
    QTest::mouseClick(target, button, Qt::NoModifier, at);
    if (button == Qt::RightButton) {
        // The platform turns a right click into a context menu request; a click sent straight to
        // the control does not.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &request);
    }
    return done;
}

QString Monkey::triggerMenuItem(QMainWindow& window) {
    // Exit is one item of few, and each run it ends is one the monkey cannot take further.
    const bool exit = chance(5);
    QList<QAction*> commands;
    for (QAction* menu : window.menuBar()->actions()) {
        if (!menu->menu())
            continue;
        for (QAction* command : commandsOf(*menu->menu())) {
            if ((command->objectName() == QLatin1String("mnuExit")) == exit)
                commands.append(command);
        }
    }
    // Reached when no menu has a usable command, or when Exit was drawn and no item is named
    // mnuExit.
    if (commands.isEmpty())
        return QStringLiteral("no menu command");
    QAction* command = commands[below(int(commands.size()))];
    const QString done = QStringLiteral("menu ") + command->objectName();
    command->trigger();
    return done;
}

QString Monkey::openMenuByMnemonic(QMainWindow& window) {
    constexpr std::array letters{Qt::Key_F, Qt::Key_V, Qt::Key_O};
    const Qt::Key key = letters[below(int(letters.size()))];
    QWidget* target = keyTarget(window);
    const QString done = QStringLiteral("key ") + keyName(key, Qt::AltModifier) +
                         QStringLiteral(" in ") + nameOf(*target);
    QTest::keyClick(target, key, Qt::AltModifier);
    return done;
}

QString Monkey::chooseInPopup(QMenu& popup) {
    const QList<QAction*> commands = commandsOf(popup);
    // Every popup with no usable item is dismissed with Escape, as is a quarter of the rest.
    if (commands.isEmpty() || chance(25)) {
        QTest::keyClick(&popup, Qt::Key_Escape);
        return QStringLiteral("dismiss the popup menu");
    }
    QAction* command = commands[below(int(commands.size()))];
    QString done =
        QStringLiteral("choose ") + quoted(command->text()) + QStringLiteral(" in the popup menu");
    // Half the choices refill the clipboard first, and the log line then leads with the new
    // clipboard text.
    if (chance(50))
        done = fillClipboard() + QStringLiteral(", ") + done;
    // The click lands at the centre of the item's rectangle, in the popup's own coordinates.
    QTest::mouseClick(&popup, Qt::LeftButton, Qt::NoModifier,
                      popup.actionGeometry(command).center());
    return done;
}

QString Monkey::fillClipboard() {
    const QString text = randomText();
    QGuiApplication::clipboard()->setText(text);
    return QStringLiteral("clipboard ") + quoted(text);
}

std::optional<QString> Monkey::answer() {
    // No value on 15 percent of calls; of the rest, half get a number-like text and half get
    // randomText.
    if (chance(15))
        return std::nullopt;
    if (chance(50))
        return QString::fromLatin1(kNumberLike[below(int(kNumberLike.size()))]);
    return randomText();
}

QString Monkey::randomText() {
    // Six kinds, equally likely: number-like, number-shaped pieces, printable ASCII, empty, mixed
    // foreign characters and numbers, and a run of one digit.
    switch (below(6)) {
    case 0:
        return QString::fromLatin1(kNumberLike[below(int(kNumberLike.size()))]);
    case 1: {
        // Number-shaped, often not quite a number.
        constexpr char kPieces[] = "0123456789.-+E e,";
        QString text;
        // Up to 12 pieces; a length of 0 leaves the text empty.
        for (int length = below(13); length > 0; --length)
            text += QLatin1Char(kPieces[below(int(sizeof kPieces) - 1)]);
        return text;
    }
    case 2: {
        QString text;
        for (int length = below(21); length > 0; --length)
            text += QLatin1Char(char(' ' + below('~' - ' ' + 1)));
        return text;
    }
    case 3:
        return QString();
    case 4: {
        QString text;
        for (int length = 1 + below(4); length > 0; --length)
            text += chance(50) ? QString::fromUtf16(kForeign[below(int(kForeign.size()))])
                               : QString::number(below(100));
        return text;
    }
    default:
        // From 1 to 2000 copies of one digit, for example 37 sevens; texts over 40 characters are
        // cut in the log.
        return QString(1 + below(2000), QLatin1Char(char('0' + below(10))));
    }
}
