#pragma once

// A random user: from a seed it picks one thing a person could do to the window on screen (a key,
// a click, a menu command, a paste of whatever the clipboard holds, closing the window) and does
// it. The same seed gives the same actions, so a run that fails can be replayed.

#include <QRandomGenerator>
#include <QString>

#include <optional>

QT_BEGIN_NAMESPACE
class QMainWindow;
class QMenu;
class QWidget;
QT_END_NAMESPACE

class Monkey {
public:
    explicit Monkey(quint32 seed);

    // Does one thing to window, or to the popup menu open over it, and tells what, for the log.
    QString act(QMainWindow& window);

    // What the user answers the next input prompt: a number, something else, or nothing for
    // Cancel.
    std::optional<QString> answer();

    bool chance(int percent);

private:
    QString typeKey(QMainWindow& window);
    QString pressControlKey(QMainWindow& window);
    QString click(QMainWindow& window);
    QString triggerMenuItem(QMainWindow& window);
    QString openMenuByMnemonic(QMainWindow& window);
    QString chooseInPopup(QMenu& popup);
    QString fillClipboard();
    QString randomText();
    int below(int bound);

    QRandomGenerator m_random;
};
