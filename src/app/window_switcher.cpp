#include "app/window_switcher.h"

#include "app/keyboard_shortcuts.h"
#include "currency/form3.h"
#include "frame/about_text.h"
#include "frame/placement.h"
#include "frame/prompts.h"
#include "temperature/form1.h"
#include "time/form2.h"

#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

namespace {

std::size_t slotOf(WindowId id) {
    return static_cast<std::size_t>(id);
}

QString placeName(WindowId id) {
    switch (id) {
    case WindowId::Form1:
        return QStringLiteral("temperature");
    case WindowId::Form2:
        return QStringLiteral("time");
    case WindowId::Form3:
        break;
    }
    return QStringLiteral("currency");
}

void centreOnScreen(QMainWindow& window, const QMargins& frame) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen)
        centreFrame(window, frame, screen->availableGeometry());
}

} // namespace

WindowSwitcher::WindowSwitcher(Prompts& prompts, WindowPlaces* places, QObject* parent)
    : QObject(parent), m_prompts(prompts), m_places(places) {}

WindowSwitcher::~WindowSwitcher() {
    for (QMainWindow* window : m_windows) {
        if (window) {
            window->disconnect(this);
            delete window;
        }
    }
}

void WindowSwitcher::start() {
    m_current = WindowId::Form1;
    show(WindowId::Form1);
}

QMainWindow* WindowSwitcher::current() const {
    return m_windows[slotOf(m_current)];
}

// A View item reached while a box is up, through an assistive technology, must not close the
// window whose code runs the box.
void WindowSwitcher::SwitchTo(WindowId target) {
    m_prompts.afterBoxes(*this, [this, target] { replace(target); });
}

void WindowSwitcher::replace(WindowId target) {
    if (target == m_current || m_ending)
        return;
    const WindowId previous = m_current;
    open(target);
    // Exit chosen while the new window asked for something: it is closed unseen.
    if (m_ending)
        return;
    m_current = target;
    close(previous);
    show(target);
}

// Exit ends the program from every window, whatever box is up: the box is closed unanswered,
// and the windows close once it has returned.
void WindowSwitcher::endProgram() {
    if (m_ending)
        return;
    m_ending = true;
    m_prompts.dropBoxes();
    m_prompts.afterBoxes(*this, [this] {
        for (const WindowId id : {WindowId::Form1, WindowId::Form2, WindowId::Form3})
            close(id);
        emit lastWindowClosed();
    });
}

QMainWindow* WindowSwitcher::open(WindowId id) {
    QMainWindow*& window = m_windows[slotOf(id)];
    if (window)
        return window;
    switch (id) {
    case WindowId::Form1:
        window = new Form1(m_prompts);
        break;
    case WindowId::Form2:
        window = new Form2(m_prompts);
        break;
    case WindowId::Form3:
        window = new Form3(m_prompts);
        if (m_places)
            static_cast<Form3*>(window)->keepPlacesIn(*m_places);
        break;
    }
    if (m_places)
        keepPlace(*window, *m_places, placeName(id), PlaceKept::Position);
    connect(window, &QObject::destroyed, this,
            [this, id](QObject* destroyed) { windowDestroyed(id, destroyed); });

    const auto bind = [this, &window](const char* item, auto&& action) {
        if (auto* menuItem = window->findChild<QAction*>(QLatin1String(item)))
            connect(menuItem, &QAction::triggered, this, action);
    };
    QMainWindow* opened = window;
    bind("mnuExit", [this] { endProgram(); });
    bind("mnuKeys", [opened] { ShowKeyboardShortcuts(*opened); });
    bind("mnuAbout", [this, opened] {
        m_prompts.showMessage(opened, aboutTitle(), aboutText(), Prompts::Icon::None);
    });
    if (id != WindowId::Form1)
        bind("mnuTC", [this] { SwitchTo(WindowId::Form1); });
    if (id != WindowId::Form2)
        bind("mnuNTC", [this] { SwitchTo(WindowId::Form2); });
    if (id != WindowId::Form3)
        bind("mnuCC", [this] { SwitchTo(WindowId::Form3); });
    return window;
}

void WindowSwitcher::close(WindowId id) {
    QMainWindow* window = m_windows[slotOf(id)];
    m_windows[slotOf(id)] = nullptr;
    if (window)
        window->close();
    // The temperature window takes the time window with it, unless that is the window it is
    // being replaced with.
    if (id == WindowId::Form1 && m_current != WindowId::Form2)
        close(WindowId::Form2);
}

// Every window has the same frame, so the one the window manager drew around the last window is
// the frame of the next. Before the first is shown nobody knows it: that one is centred again as
// soon as it is framed. A window put back where it last stood keeps its place: it was placed by
// its client area, which the frame does not move.
void WindowSwitcher::show(WindowId id) {
    QMainWindow* window = open(id);
    if (!clientPlacesWindows()) {
        window->show();
        return;
    }
    window->adjustSize();
    const bool restored =
        m_places && restorePlace(*window, *m_places, placeName(id), m_frame, PlaceKept::Position);
    if (!restored)
        centreOnScreen(*window, m_frame);
    window->show();
    window->activateWindow();
    whenFramed(*window, [this, window, restored](const QMargins& frame) {
        if (frame == m_frame)
            return;
        m_frame = frame;
        if (!restored)
            centreOnScreen(*window, m_frame);
    });
}

// A window closed by the user through its title bar has its close step run here; one that the
// switcher closed has already left m_windows.
void WindowSwitcher::windowDestroyed(WindowId id, QObject* window) {
    if (m_windows[slotOf(id)] != window)
        return;
    m_windows[slotOf(id)] = nullptr;
    if (id == WindowId::Form1)
        close(WindowId::Form2);
    if (!current())
        emit lastWindowClosed();
}
