#pragma once

// How the windows report what went wrong: "Error!", a blank line and the problem, in a box with
// the critical icon, titled with the window's caption.

#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

class Prompts;

// "Error!\r\n\r\n" + problem, the heading in the user's language.
QString ErrorText(const QString& problem);

// Shows ErrorText(problem) over window, titled with its caption.
void ShowError(Prompts& prompts, QWidget& window, const QString& problem);
