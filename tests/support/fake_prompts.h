#pragma once

// A stand-in for the message box and the input prompt: it records every message and answers the
// input prompt from a script, so that window tests never block on a real dialog.

#include "frame/prompts.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>

class FakePrompts final : public Prompts {
public:
    struct Message {
        QString title;
        QString text;
        Icon icon;
    };
    struct Question {
        QString prompt;
        QString title;
        QString initial;
    };

    void showMessage(QWidget* parent, const QString& title, const QString& text,
                     Icon icon) override;
    std::optional<QString> askText(QWidget* parent, const QString& prompt, const QString& title,
                                   const QString& initial) override;

    // The next answers of the input prompt, in order.
    void queueAnswer(const QString& answer) { m_answers.push_back({false, answer}); }
    void queueCancel() { m_answers.push_back({true, QString()}); }

    // Runs while each message is up, as the user would see the window behind it.
    std::function<void(const Message&)> whileShown;

    QList<Message> messages;
    QList<Question> questions;
    // Questions asked with no answer queued: a test that did not expect the prompt.
    int unexpectedQuestions = 0;

private:
    struct Answer {
        bool cancel;
        QString text;
    };
    std::deque<Answer> m_answers;
};
