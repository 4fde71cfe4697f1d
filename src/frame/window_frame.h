#pragma once

// What the three windows share: caption, fixed border, the rule under the menu bar, and the File,
// View and Help menus. The contents of each window are its own, and so is any menu between View
// and Help.

#include "frame/twips_layout.h"
#include "frame/window_id.h"

QT_BEGIN_NAMESPACE
class QAction;
class QObject;
class QMainWindow;
class QMenu;
QT_END_NAMESPACE

struct WindowFrame {
    QWidget* surface;   // holds the window's controls, placed in twips
    TwipsLayout layout; // places them on surface
    QMenu* mnuFile;
    QMenu* mnuView;
    QMenu* mnuHelp;
    QAction* mnuExit;
    QAction* mnuTC;
    QAction* mnuNTC;
    QAction* mnuCC;
    QAction* mnuKeys;
    QAction* mnuAbout;
};

// Gives window its caption at opening, a fixed border without minimize and maximize boxes, the
// separator Frame1 and the File, View and Help menus, with the item of window itself checked. The
// View items, Exit, Keyboard Shortcuts and About do nothing here: the window switcher binds them.
WindowFrame setUpWindowFrame(QMainWindow& window, WindowId id);

// Adds a menu of the window's own to its menu bar, before Help, which stays last as on every
// desktop.
QMenu* addWindowMenu(QMainWindow& window, const QString& title);

// Places the controls recorded in frame.layout and sizes the client area to the window's design
// size, or to clientHeightTwips where a window replaces its height.
void finishWindowFrame(WindowFrame& frame, WindowId id, int clientHeightTwips = 0);

// Sets a control's name, by which tests and the window switcher find it: a member of a control
// array is named with its index, as Option1_3.
void nameControl(QObject& control, const char* name, int index = -1);
