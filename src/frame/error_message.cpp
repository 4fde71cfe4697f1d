/*
 * Builds the text of an error report and hands it to Prompts as a critical message box over the
 * window.
 */
#include "frame/error_message.h"

#include "frame/prompts.h"

#include <QCoreApplication>
#include <QWidget>

QString ErrorText(const QString& problem) {
    // CR LF pairs, the line breaks Prompts takes; the heading is translated at each call, so it
    // follows the language installed.
    return QCoreApplication::translate("ErrorMessage", "Error!") + QStringLiteral("\r\n\r\n") +
           problem;
}

void ShowError(Prompts& prompts, QWidget& window, const QString& problem) {
    prompts.showMessage(&window, window.windowTitle(), ErrorText(problem), Prompts::Icon::Critical);
}
