#pragma once

// The program's only ways of talking to the user outside its windows: a modal message box and a
// modal one-line input prompt. Windows receive a Prompts& so that tests can hand them a scripted
// stand-in instead of real dialogs.
//
// A box runs an event loop of its own inside the code that opened it, and that code goes on with
// the window behind the box once the box has returned. Anything the user reaches while a box is
// up (an assistive technology reaches a window's commands past the box's modality) may
// therefore not close a window: it waits for afterBoxes. Only the end of the program does not
// wait for an answer: it drops the boxes.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

class Prompts {
public:
    enum class Icon { None, Critical };

    virtual ~Prompts() = default;

    // A modal box with a single OK button. Line breaks in text are CR LF.
    void showMessage(QWidget* parent, const QString& title, const QString& text, Icon icon);

    // A modal prompt with one entry field, OK and Cancel. Gives the entered text, or nothing when
    // the user cancels or the prompt is dropped.
    std::optional<QString> askText(QWidget* parent, const QString& prompt, const QString& title,
                                   const QString& initial);

    // Runs work at once when no box is up and no earlier work waits; otherwise, in turn, once the
    // last box has returned and the code that opened it has run to its end. Work whose context
    // has gone by then is left out.
    void afterBoxes(QObject& context, std::function<void()> work);

    // The program is ending: closes every box that is up without an answer, and answers every
    // box asked for from now on at once, without showing it.
    void dropBoxes();
    // Whether the boxes are dropped: a prompt then gave nothing although the user cancelled
    // nothing.
    bool boxesDropped() const { return m_dropped; }

protected:
    // The boxes themselves, up until the user answers them or closeBoxes closes them.
    virtual void runMessage(QWidget* parent, const QString& title, const QString& text,
                            Icon icon) = 0;
    virtual std::optional<QString> runPrompt(QWidget* parent, const QString& prompt,
                                             const QString& title, const QString& initial) = 0;
    // Closes every box that is up, as if cancelled.
    virtual void closeBoxes() = 0;

private:
    void boxReturned();
    void runWaiting();

    struct Waiting {
        QPointer<QObject> context;
        std::function<void()> work;
    };
    int m_boxesUp = 0;
    bool m_dropped = false;
    std::vector<Waiting> m_waiting;
    // Receives the call that runs the waiting work; gone with the prompts, the call is not made.
    QObject m_receiver;
};
