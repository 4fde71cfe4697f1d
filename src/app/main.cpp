#include "app/command_line.h"
#include "app/window_switcher.h"
#include "frame/placement.h"
#include "frame/qt_prompts.h"
#include "frame/translations.h"
#include "program_files/system_plugins.h"
#include "rate_file/rate_store.h"
#include "rate_file/window_places_file.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QSize>
#include <QTimer>

#include <csignal>
#include <initializer_list>

namespace {

// The name of the desktop entry, which the desktop matches the windows to (on Wayland by this
// name, on X11 by the class its StartupWMClass gives), and of the icon it installs.
const QString kDesktopId = QStringLiteral("org.converter.Converter");

// The program's icon, built in at the sizes given (the ones the package installs).
QIcon programIcon(std::initializer_list<int> sizes) {
    QIcon icon;
    for (const int size : sizes)
        icon.addFile(QStringLiteral(":/icons/%1/%2.png").arg(size).arg(kDesktopId),
                     QSize(size, size));
    return icon;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = answerCommandLine(argc, argv))
        return *answered;
    // A file-size limit would end the program in the middle of saving the rate; ignored, it makes
    // the write fail instead, which the program reports and survives.
    std::signal(SIGXFSZ, SIG_IGN);
    KeepPluginsToTheSystem();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("converter"));
    QGuiApplication::setDesktopFileName(kDesktopId);
    // The icon the package installs, built in. Asking the desktop's theme for it instead takes a
    // search of the icon folders that made the first window take half as long again to appear.
    QApplication::setWindowIcon(programIcon({48}));
    // The desktop's language: LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as the system reads them.
    installTranslations(QLocale::system());
    // The switcher closes one window before it shows the next, so the program ends when the
    // switcher says the last window has closed, not when Qt sees none on screen.
    QApplication::setQuitOnLastWindowClosed(false);

    // Where the windows stood when the program last ended: one small file, read once here and
    // written once at the end, only when a window has moved.
    const std::string placesPath = PlacesPathBeside(ProgramRateFiles().path);
    const WindowPlaces placesAtStart = ReadWindowPlaces(placesPath);
    WindowPlaces places = placesAtStart;

    QtPrompts prompts;
    WindowSwitcher switcher(prompts, &places);
    QObject::connect(&switcher, &WindowSwitcher::lastWindowClosed, &app, [&] {
        // Without the file the windows open centred next time, as they always did.
        if (places != placesAtStart)
            WriteWindowPlaces(placesPath, places);
        QApplication::quit();
    });
    switcher.start();
    // The large picture, for a task bar on a high-density screen, once the event loop runs:
    // decoded and handed to the X server before the first window, it made that window appear a
    // tenth later.
    QTimer::singleShot(0, &app, [] { QApplication::setWindowIcon(programIcon({48, 256})); });
    return QApplication::exec();
}
