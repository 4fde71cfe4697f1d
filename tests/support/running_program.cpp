#include "running_program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString RunningProgram::rateFile() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("CC.ini"));
}

RunningProgram::RunningProgram() {
    QFile::remove(rateFile());
    prompts.queueAnswer(QStringLiteral("4.21"));
    switcher.start();
}

RunningProgram::~RunningProgram() {
    QFile::remove(rateFile());
}
