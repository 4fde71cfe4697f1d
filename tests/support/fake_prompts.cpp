/*
 * Records each message and question in order and runs the test's hook while it is up, then answers
 * prompts from the queue that queueAnswer, queueCancel and queueEnd fill.
 */
#include "fake_prompts.h"

void FakePrompts::runMessage(QWidget*, const QString& title, const QString& text, Icon icon) {
    messages.append({title, text, icon});
    if (whileShown)
        whileShown(messages.back());
}

std::optional<QString> FakePrompts::runPrompt(QWidget*, const QString& prompt, const QString& title,
                                              const QString& initial) {
    questions.append({prompt, title, initial});
    if (whileAsked)
        whileAsked(questions.back());
    // With nothing queued, the prompt counts as unexpected and gets Cancel.
    if (m_answers.empty()) {
        ++unexpectedQuestions;
        return std::nullopt;
    }
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    switch (answer.kind) {
    case Answer::Kind::Text:
        break;
    case Answer::Kind::Cancel:
        return std::nullopt;
    // End drops the boxes, yet still returns the typed text.
    case Answer::Kind::End:
        dropBoxes();
        break;
    }
    return answer.text;
}
