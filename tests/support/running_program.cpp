#include "running_program.h"

#include "frame/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

QString RunningProgram::rateFile() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("CC.ini"));
}

RunningProgram::RunningProgram() {
    installTranslations(QLocale(QLocale::English));
    QFile::remove(rateFile());
    prompts.queueAnswer(QStringLiteral("4.21"));
    switcher.start();
}

RunningProgram::~RunningProgram() {
    QFile::remove(rateFile());
}
