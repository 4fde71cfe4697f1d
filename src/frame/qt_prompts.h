#pragma once

#include "frame/prompts.h"

#include <vector>

QT_BEGIN_NAMESPACE
class QDialog;
QT_END_NAMESPACE

// Prompts shown with QMessageBox and QInputDialog. Each box lives on the stack of the call that
// shows it, a child of the window it was asked for over: that window must outlive it, which
// Prompts::afterBoxes sees to.
class QtPrompts final : public Prompts {
private:
    void runMessage(QWidget* parent, const QString& title, const QString& text, Icon icon) override;
    std::optional<QString> runPrompt(QWidget* parent, const QString& prompt, const QString& title,
                                     const QString& initial) override;
    void closeBoxes() override;

    // Runs box until it is answered or closed, and gives its result.
    int run(QDialog& box);

    // The boxes up, the innermost last.
    std::vector<QDialog*> m_running;
};
