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

    // The next answers of the input prompt, in order.
    void queueAnswer(const QString& answer) { m_answers.push_back({Answer::Kind::Text, answer}); }
    void queueCancel() { m_answers.push_back({Answer::Kind::Cancel, QString()}); }
    // The program ends while the next prompt is up, with this text typed in it.
    void queueEnd(const QString& typed) { m_answers.push_back({Answer::Kind::End, typed}); }

    // Runs while each message is up, as the user would see the window behind it.
    std::function<void(const Message&)> whileShown;
    // Runs while each prompt is up, before it is answered: what a screen reader may reach past it.
    std::function<void(const Question&)> whileAsked;

    QList<Message> messages;
    QList<Question> questions;
    // Questions asked with no answer queued: a test that did not expect the prompt.
    int unexpectedQuestions = 0;

private:
    void runMessage(QWidget* parent, const QString& title, const QString& text, Icon icon) override;
    std::optional<QString> runPrompt(QWidget* parent, const QString& prompt, const QString& title,
                                     const QString& initial) override;
    // Its boxes are answered as soon as they are asked.
    void closeBoxes() override {}

    struct Answer {
        enum class Kind { Text, Cancel, End } kind;
        QString text;
    };
    std::deque<Answer> m_answers;
};
