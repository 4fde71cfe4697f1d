// Qt's plug-ins come from the system's folder and QT_PLUGIN_PATH (/usr, an existing folder, as
// CMake sets it for this test), never from the program's own folder.

#include "program_files/system_plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include <gtest/gtest.h>

namespace {

int g_argc = 1;
char g_name[] = "system_plugins_test";
char* g_argv[] = {g_name, nullptr};

TEST(KeepPluginsToTheSystem, LeavesTheProgramsFolderOut) {
    ASSERT_EQ(qgetenv("QT_PLUGIN_PATH"), QByteArray("/usr:/nowhere"));
    KeepPluginsToTheSystem();
    // The variable is the user's, and is left as it was.
    EXPECT_EQ(qgetenv("QT_PLUGIN_PATH"), QByteArray("/usr:/nowhere"));

    const QCoreApplication application(g_argc, g_argv);

    const QStringList paths = QCoreApplication::libraryPaths();
    EXPECT_FALSE(paths.contains(QDir(QCoreApplication::applicationDirPath()).canonicalPath()))
        << paths.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(paths.contains(QLibraryInfo::path(QLibraryInfo::PluginsPath)));
    EXPECT_TRUE(paths.contains(QStringLiteral("/usr")));
}

} // namespace
