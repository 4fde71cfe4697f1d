#include "app/window_switcher.h"
#include "frame/qt_prompts.h"
#include "frame/translations.h"

#include <QApplication>
#include <QLocale>

#include <csignal>

int main(int argc, char* argv[]) {
    // A file-size limit would end the program in the middle of saving the rate; ignored, it makes
    // the write fail instead, which the program reports and survives.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("converter"));
    // The desktop's language: LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as the system reads them.
    installTranslations(QLocale::system());
    // The switcher closes one window before it shows the next, so the program ends when the
    // switcher says the last window has closed, not when Qt sees none on screen.
    QApplication::setQuitOnLastWindowClosed(false);

    QtPrompts prompts;
    WindowSwitcher switcher(prompts);
    QObject::connect(&switcher, &WindowSwitcher::lastWindowClosed, &app, &QApplication::quit);
    switcher.start();
    return QApplication::exec();
}
