#pragma once

// Where the program's windows and dialogs go on screen. The window manager draws a frame (title
// bar and borders) around each, whose size is known only once the window has been shown and
// framed. Until then the frame of another window of the program is the best guess, and no frame
// at all the fallback.

#include <QMargins>

#include <functional>

QT_BEGIN_NAMESPACE
class QRect;
class QWidget;
QT_END_NAMESPACE

// The frame around window as drawn on screen; none while the window is not framed.
QMargins frameMarginsOf(const QWidget& window);
// The window's place on screen, frame and all.
QRect frameGeometryOf(const QWidget& window);

// Moves window, with a frame of these margins around it, so that the frame's centre falls on the
// centre of area (given with its own frame).
void centreFrame(QWidget& window, const QMargins& frame, const QRect& area);

// Calls framed with window's frame once the window, just shown, is on screen and the window
// manager has framed it; never where nothing draws frames.
void whenFramed(QWidget& window, std::function<void(const QMargins&)> framed);
