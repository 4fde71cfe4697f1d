#pragma once

// A window test that opens a real modal dialog by mistake would wait forever in its nested event
// loop. The watchdog closes any such dialog and records it, so that the test fails instead of
// hanging CI.

#include <QObject>
#include <QStringList>
#include <QTimer>

class ModalWatchdog : public QObject {
public:
    explicit ModalWatchdog(QObject* parent = nullptr);

    // Titles of the dialogs it had to close.
    QStringList closedDialogs;

private:
    void check();
    QTimer m_timer;
};
