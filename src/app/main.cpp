#include "app/command_line.h"
#include "app/window_switcher.h"
#include "frame/qt_prompts.h"
#include "frame/translations.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include <csignal>

namespace {

// The name of the desktop entry, which the desktop matches the windows to (on Wayland by this
// name, on X11 by the class its StartupWMClass gives), and of the icon it installs.
const QString kDesktopId = QStringLiteral("org.converter.Converter");

// The icon the desktop's theme gives the program, else the one built into it.
QIcon programIcon() {
    QIcon builtIn;
    for (const char* size : {"48", "256"})
        builtIn.addFile(QStringLiteral(":/icons/%1/%2.png").arg(QLatin1String(size), kDesktopId));
    return QIcon::fromTheme(kDesktopId, builtIn);
}

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = answerCommandLine(argc, argv))
        return *answered;
    // A file-size limit would end the program in the middle of saving the rate; ignored, it makes
    // the write fail instead, which the program reports and survives.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("converter"));
    QGuiApplication::setDesktopFileName(kDesktopId);
    QApplication::setWindowIcon(programIcon());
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
