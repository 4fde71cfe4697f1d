#pragma once

// Where the program's windows and dialogs go on screen. The window manager draws a frame (title
// bar and borders) around each, whose size is known only once the window has been shown and
// framed. Until then the frame of another window of the program is the best guess, and no frame
// at all the fallback.
//
// Where each window stood when it last closed is kept between runs, and so is the size of a
// window the user may resize; a window goes back there only while it would lie whole on a screen.

#include <QMap>
#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

QT_BEGIN_NAMESPACE
class QRect;
class QWidget;
QT_END_NAMESPACE

// The windows' last places, by a name of each window's own: the top-left corner of its client
// area on the desktop, and the size of one the user may resize.
struct WindowPlaces {
    QMap<QString, QPoint> positions;
    QMap<QString, QSize> sizes;

    bool operator==(const WindowPlaces&) const = default;
};

// What of a window's place is kept: a window of fixed size keeps only its position.
enum class PlaceKept { Position, PositionAndSize };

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

// Whether the program places its windows. A Wayland compositor places and focuses windows itself
// and refuses clients that ask to, nor tells them where they stand.
bool clientPlacesWindows();

// Gives window, not yet shown, the size places last saw it at (where kept) and then the position,
// each only when the window with a frame of these margins around it would lie whole in the
// available area of a screen. True when the window was moved; false leaves its placing to the
// caller.
bool restorePlace(QWidget& window, const WindowPlaces& places, const QString& name,
                  const QMargins& frame, PlaceKept kept);

// Notes in places, under name, where window stands (and its size, where kept) each time it is
// hidden: closed, replaced or taken down with the program. places must outlive window.
void keepPlace(QWidget& window, WindowPlaces& places, const QString& name, PlaceKept kept);
