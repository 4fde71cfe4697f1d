#pragma once

// Keeps one of the three windows on screen and replaces it when a View item asks for another.
// Replacing opens the new window first (its load step may ask the user something while the old
// window is still on screen), then closes the old one, then shows the new one. A window is never
// closed under a box: a switch asked for while a box is up waits for it, and File > Exit drops it.

#include "frame/window_id.h"

#include <QMargins>
#include <QObject>

#include <array>

QT_BEGIN_NAMESPACE
class QMainWindow;
QT_END_NAMESPACE

class Prompts;
struct WindowPlaces;

class WindowSwitcher : public QObject {
    Q_OBJECT
public:
    // Each window opens where places last saw it, when it still fits on a screen, and notes there
    // where it stood once it closes; without places every window opens centred.
    explicit WindowSwitcher(Prompts& prompts, WindowPlaces* places = nullptr,
                            QObject* parent = nullptr);
    ~WindowSwitcher() override;

    // Opens and shows the temperature window.
    void start();
    // Replaces the window on screen with target, once no box is up.
    void SwitchTo(WindowId target);

    // The window on screen, or null once the last one has closed.
    QMainWindow* current() const;

signals:
    // The last window has closed: the program ends.
    void lastWindowClosed();

private:
    void replace(WindowId target);
    void endProgram();
    QMainWindow* open(WindowId id);
    void close(WindowId id);
    void show(WindowId id);
    void windowDestroyed(WindowId id, QObject* window);

    Prompts& m_prompts;
    WindowPlaces* m_places;
    // The open windows by WindowId; null where a window is closed.
    std::array<QMainWindow*, 3> m_windows{};
    WindowId m_current = WindowId::Form1;
    // File > Exit was chosen: no window opens any more.
    bool m_ending = false;
    // The frame the window manager draws around the windows, once it has drawn one.
    QMargins m_frame;
};
