#include "frame/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

bool anyScreenHolds(const std::function<bool(const QRect&)>& holds) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen* screen) { return holds(screen->availableGeometry()); });
}

// Notes a window's place each time it is hidden, while the window lives.
class PlaceNote final : public QObject {
public:
    PlaceNote(QWidget& window, WindowPlaces& places, QString name, PlaceKept kept)
        : QObject(&window), m_places(places), m_name(std::move(name)), m_kept(kept) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Hide)
            return false;
        const auto& window = static_cast<const QWidget&>(*watched);
        // Where a compositor places the windows, the program is never told where they stand.
        if (clientPlacesWindows())
            m_places.positions.insert(m_name, window.geometry().topLeft());
        if (m_kept == PlaceKept::PositionAndSize)
            m_places.sizes.insert(m_name, window.size());
        return false;
    }

private:
    WindowPlaces& m_places;
    QString m_name;
    PlaceKept m_kept;
};

// Watches a shown window until it is on screen with a frame, hands the frame over and goes. On a
// desktop that draws no frames it waits on; it goes with the window.
class FrameWatch final : public QObject {
public:
    FrameWatch(QWidget& window, std::function<void(const QMargins&)> framed)
        : QObject(window.windowHandle()), m_window(window), m_framed(std::move(framed)) {
        parent()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose && event->type() != QEvent::Move)
            return false;
        const QMargins frame = frameMarginsOf(m_window);
        if (frame.isNull() || !m_window.windowHandle()->isExposed())
            return false;
        watched->removeEventFilter(this);
        m_framed(frame);
        deleteLater();
        return false;
    }

private:
    QWidget& m_window;
    std::function<void(const QMargins&)> m_framed;
};

} // namespace

// Asked of the platform each time: the widget's own copy is brought up to date only when the
// window moves, which may come after the window manager has framed it.
QMargins frameMarginsOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QRect frameGeometryOf(const QWidget& window) {
    return window.geometry().marginsAdded(frameMarginsOf(window));
}

void centreFrame(QWidget& window, const QMargins& frame, const QRect& area) {
    QRect framed = QRect(QPoint(), window.size()).marginsAdded(frame);
    framed.moveCenter(area.center());
    // Placed by its client area: where a window manager puts a frame placed by its corner depends
    // on whether it has framed the window yet.
    window.setGeometry(framed.marginsRemoved(frame));
}

void whenFramed(QWidget& window, std::function<void(const QMargins&)> framed) {
    new FrameWatch(window, std::move(framed));
}

bool clientPlacesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool restorePlace(QWidget& window, const WindowPlaces& places, const QString& name,
                  const QMargins& frame, PlaceKept kept) {
    if (kept == PlaceKept::PositionAndSize) {
        const QSize size = places.sizes.value(name);
        const QSize framed = size.grownBy(frame);
        if (size.isValid() && anyScreenHolds([&](const QRect& area) {
                return framed.width() <= area.width() && framed.height() <= area.height();
            }))
            window.resize(size);
        else
            // The size the window takes when shown, which its position is checked with.
            window.adjustSize();
    }
    const auto position = places.positions.constFind(name);
    if (!clientPlacesWindows() || position == places.positions.constEnd())
        return false;
    const QRect client(*position, window.size());
    if (!anyScreenHolds(
            [&](const QRect& area) { return area.contains(client.marginsAdded(frame)); }))
        return false;
    // Placed by its client area, as centreFrame places it.
    window.setGeometry(client);
    return true;
}

void keepPlace(QWidget& window, WindowPlaces& places, const QString& name, PlaceKept kept) {
    new PlaceNote(window, places, name, kept);
}
