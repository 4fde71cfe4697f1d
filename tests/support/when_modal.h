#pragma once

// Answering a real dialog in a test: the dialog runs its own event loop, so the answer is queued
// before it opens and given from inside that loop.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs action on the modal dialog as soon as it is up.
inline void whenModal(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        action(modal);
    });
}
