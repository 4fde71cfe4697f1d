#include "rate_file/rate_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using currency::IsInstalledProgramFolder;
using currency::JoinPath;
using currency::UserConfigFolder;

TEST(JoinPath, PutsOneSeparatorBetween) {
    struct Row {
        std::string folder;
        std::string path;
    };
    const Row rows[] = {
        {"/", "/CC.ini"},
        {"/opt/x", "/opt/x/CC.ini"},
        {"/opt/x/", "/opt/x/CC.ini"},
        // Bytes that are not UTF-8 are a name like any other.
        {"/home/u/caf\xe9", "/home/u/caf\xe9/CC.ini"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.folder);
        EXPECT_EQ(JoinPath(row.folder, "CC.ini"), row.path);
    }
}

TEST(UserConfigFolder, FollowsTheEnvironment) {
    struct Row {
        const char* xdgConfigHome;
        const char* home;
        std::string folder;
    };
    const Row rows[] = {
        {nullptr, "/home/u", "/home/u/.config/converter"},
        {nullptr, "/home/u/", "/home/u/.config/converter"},
        {"/home/u/settings", "/home/u", "/home/u/settings/converter"},
        {"", "/home/u", "/home/u/.config/converter"},
        // A relative XDG_CONFIG_HOME is to be ignored.
        {"settings", "/home/u", "/home/u/.config/converter"},
        // Root's home, and a session with no home at all: no doubled separator.
        {nullptr, "/", "/.config/converter"},
        {nullptr, nullptr, "/.config/converter"},
        {nullptr, "", "/.config/converter"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.folder);
        EXPECT_EQ(UserConfigFolder(row.xdgConfigHome, row.home, "converter"), row.folder);
    }
}

TEST(IsInstalledProgramFolder, TellsSystemFoldersFromTheUsers) {
    struct Row {
        std::string folder;
        bool installed;
    };
    const Row rows[] = {
        {"/usr/bin", true},
        {"/usr/local/bin", true},
        {"/opt/converter/bin", true},
        // Where this build installs itself, wherever that is.
        {"/home/u/.local/bin", true},
        {"/home/u/converter/build/src/app", false},
        {"/home/u/bin", false},
        // Build folders kept under a system prefix.
        {"/opt/src/converter/build/src/app", false},
        {"/usr/src/converter/build/src/app", false},
        // A package unpacked into a folder of the user's.
        {"/tmp/x/usr/bin", false},
        {"/usr/binaries", false},
        {"/usrx/bin", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.folder);
        EXPECT_EQ(IsInstalledProgramFolder(row.folder, "/home/u/.local/bin"), row.installed);
    }
}

} // namespace
