#include "running_program.h"

#include "frame/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QTest>

QString RunningProgram::rateFile() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("CC.ini"));
}

RunningProgram::RunningProgram(const QLocale& language) {
    installTranslations(language);
    QFile::remove(rateFile());
    prompts.queueAnswer(QStringLiteral("4.21"));
    switcher.start();
}

RunningProgram::~RunningProgram() {
    QFile::remove(rateFile());
}

RunningProgram::DirectionReset::~DirectionReset() {
    QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
}

QMainWindow* RunningProgram::show(WindowId id) {
    if (id != WindowId::Form1)
        switcher.SwitchTo(id);
    QMainWindow* window = switcher.current();
    if (window)
        (void)QTest::qWaitForWindowActive(window);
    return window;
}

std::unique_ptr<RunningProgram> runIn(const Reading& reading) {
    // Windows take the application's direction when they open, so it is set first; left to the
    // translation, it follows the one the program installs.
    QGuiApplication::setLayoutDirection(reading.direction);
    return std::make_unique<RunningProgram>(QLocale(reading.language));
}
