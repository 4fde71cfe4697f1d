#pragma once

// A window test that opens a real modal dialog by mistake would wait forever in its nested event
// loop. The watchdog closes any such dialog and records it, so that the test fails instead of
// hanging CI.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class ModalWatchdog : public QObject {
public:
    explicit ModalWatchdog(QObject* parent = nullptr);

    // Titles of the dialogs it had to close.
    QStringList closedDialogs;

    // Leaves alone, while it lives, a dialog the test opened on purpose.
    void allow(QWidget* dialog) { m_allowed = dialog; }
    // Leaves alone every dialog of a kind, for one the program opens from its event loop, which
    // the watchdog may see before the test does.
    void allowEvery(const QMetaObject& kind) { m_allowedKind = &kind; }

private:
    void check();
    QTimer m_timer;
    QPointer<QWidget> m_allowed;
    const QMetaObject* m_allowedKind = nullptr;
};
