#pragma once

// The program's only ways of talking to the user outside its windows: a modal message box and a
// modal one-line input prompt. Windows receive a Prompts& so that tests can hand them a scripted
// stand-in instead of real dialogs.

#include <QString>

#include <optional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

class Prompts {
public:
    enum class Icon { None, Critical };

    virtual ~Prompts() = default;

    // A modal box with a single OK button. Line breaks in text are CR LF.
    virtual void showMessage(QWidget* parent, const QString& title, const QString& text,
                             Icon icon) = 0;

    // A modal prompt with one entry field, OK and Cancel. Gives the entered text, or nothing when
    // the user cancels.
    virtual std::optional<QString> askText(QWidget* parent, const QString& prompt,
                                           const QString& title, const QString& initial) = 0;
};
