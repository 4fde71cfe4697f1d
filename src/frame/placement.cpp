#include "frame/placement.h"

#include <QEvent>
#include <QRect>
#include <QWidget>
#include <QWindow>

namespace {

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
