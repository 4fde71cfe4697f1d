#include "rate_file/rate_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using currency::UserConfigFolder;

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

} // namespace
