#include "program_files/system_plugins.h"

#include "program_files/program_place.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

void KeepPluginsToTheSystem() {
    // Qt adds the program's folder to the plug-in folders as the application object is built, and
    // then takes away only those of the folders it knew before that a setLibraryPaths() left out.
    // So the folder is made known to it first, through the variable it reads them from, and then
    // left out with the folders Qt itself would never name.
    const std::string programFolder = program_files::ThisProgram().folder;
    if (programFolder.empty())
        return;
    // As Qt names it; a name that is not valid UTF-8 Qt cannot name, and so never adds.
    const QString folder =
        QDir(QFile::decodeName(QByteArray::fromStdString(programFolder))).canonicalPath();
    const bool set = qEnvironmentVariableIsSet("QT_PLUGIN_PATH");
    const QByteArray usersChoice = qgetenv("QT_PLUGIN_PATH");
    const QStringList chosen = QFile::decodeName(usersChoice).split(QLatin1Char(':'));
    if (folder.isEmpty() || chosen.contains(folder))
        return;
    qputenv("QT_PLUGIN_PATH", QFile::encodeName(folder) + ':' + usersChoice);
    QStringList paths = QCoreApplication::libraryPaths();
    if (set)
        qputenv("QT_PLUGIN_PATH", usersChoice);
    else
        qunsetenv("QT_PLUGIN_PATH");
    paths.removeAll(folder);
    QCoreApplication::setLibraryPaths(paths);
}
