/*
 * Every 200 ms, closes the active modal widget unless it is the allowed one or of the allowed
 * kind, and records its title.
 */
#include "modal_watchdog.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

ModalWatchdog::ModalWatchdog(QObject* parent) : QObject(parent) {
    connect(&m_timer, &QTimer::timeout, this, &ModalWatchdog::check);
    m_timer.start(200);
}

void ModalWatchdog::check() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == m_allowed ||
        (m_allowedKind && modal->metaObject()->inherits(m_allowedKind)))
        return;
    closedDialogs.append(modal->windowTitle());
    // Rejecting a dialog ends its exec loop; other modal widgets are closed.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}
