#pragma once

#include "frame/prompts.h"

// Prompts shown with QMessageBox and QInputDialog.
class QtPrompts final : public Prompts {
public:
    void showMessage(QWidget* parent, const QString& title, const QString& text,
                     Icon icon) override;
    std::optional<QString> askText(QWidget* parent, const QString& prompt, const QString& title,
                                   const QString& initial) override;
};
