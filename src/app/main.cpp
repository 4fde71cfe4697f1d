#include "app/window_switcher.h"
#include "frame/qt_prompts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("converter"));
    // The switcher closes one window before it shows the next, so the program ends when the
    // switcher says the last window has closed, not when Qt sees none on screen.
    QApplication::setQuitOnLastWindowClosed(false);

    QtPrompts prompts;
    WindowSwitcher switcher(prompts);
    QObject::connect(&switcher, &WindowSwitcher::lastWindowClosed, &app, &QApplication::quit);
    switcher.start();
    return QApplication::exec();
}
