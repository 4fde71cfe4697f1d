#include "frame/prompts.h"

void Prompts::showMessage(QWidget* parent, const QString& title, const QString& text, Icon icon) {
    if (m_dropped)
        return;
    ++m_boxesUp;
    runMessage(parent, title, text, icon);
    boxReturned();
}

std::optional<QString> Prompts::askText(QWidget* parent, const QString& prompt,
                                        const QString& title, const QString& initial) {
    if (m_dropped)
        return std::nullopt;
    ++m_boxesUp;
    std::optional<QString> answer = runPrompt(parent, prompt, title, initial);
    boxReturned();
    // An answer that comes in as the program ends is no longer wanted.
    return m_dropped ? std::nullopt : answer;
}

void Prompts::afterBoxes(QObject& context, std::function<void()> work) {
    if (m_boxesUp == 0 && m_waiting.empty()) {
        work();
        return;
    }
    m_waiting.push_back({&context, std::move(work)});
}

void Prompts::dropBoxes() {
    m_dropped = true;
    closeBoxes();
}

// The code that opened the last box is still running when the box returns: the waiting work is
// queued behind it, for the event loop it returns to.
void Prompts::boxReturned() {
    if (--m_boxesUp == 0 && !m_waiting.empty())
        QMetaObject::invokeMethod(
            &m_receiver, [this] { runWaiting(); }, Qt::QueuedConnection);
}

// Called from the event loop of a box opened since, it leaves the work waiting: that box's return
// queues it again.
void Prompts::runWaiting() {
    while (m_boxesUp == 0 && !m_waiting.empty()) {
        const Waiting next = std::move(m_waiting.front());
        m_waiting.erase(m_waiting.begin());
        if (next.context)
            next.work();
    }
}
