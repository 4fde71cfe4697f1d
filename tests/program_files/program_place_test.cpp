#include "program_files/program_place.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

using program_files::IsInstalledProgramFolder;
using program_files::JoinPath;
using program_files::PlaceOf;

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

// A prefix of the test's own, in a folder whose name is not UTF-8: <prefix>/bin holds the program.
class PlaceOfTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string made = (std::filesystem::temp_directory_path() / "place-XXXXXX").native();
        ASSERT_NE(::mkdtemp(made.data()), nullptr);
        m_root = made;
        m_prefix = m_root + "/caf\xe9";
        std::filesystem::create_directories(m_prefix + "/bin");
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    void makeFile(const std::string& path) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << "#!/bin/sh\n";
    }

    std::string m_root;
    std::string m_prefix;
};

TEST_F(PlaceOfTest, FindsTheHelperWhereAnInstallPutsIt) {
    makeFile(m_prefix + "/libexec/converter/converter-get");
    // Beside the program too, as a build tree has it: the installed place comes first.
    makeFile(m_prefix + "/bin/converter-get");

    const program_files::ProgramPlace place =
        PlaceOf(m_prefix + "/bin", "/usr/local/bin", "../libexec/converter");

    EXPECT_EQ(place.folder, m_prefix + "/bin");
    EXPECT_TRUE(place.installed);
    EXPECT_EQ(place.helper, m_prefix + "/libexec/converter/converter-get");
}

TEST_F(PlaceOfTest, ElseBesideTheProgram) {
    const program_files::ProgramPlace place =
        PlaceOf(m_prefix + "/bin", "/usr/local/bin", "../libexec/converter");

    EXPECT_FALSE(place.installed);
    // Named even when nothing lies there, so that the user is told where it is missing.
    EXPECT_EQ(place.helper, m_prefix + "/bin/converter-get");
}

// What another user may have put where an install puts the helper (above a copy in /tmp/x lies
// /tmp/libexec, which anyone may make) is not taken for it: the copy stays the user's, its helper
// beside it.
TEST_F(PlaceOfTest, TakesNoHelperOthersMayHavePutThere) {
    struct Row {
        const char* name;
        std::function<void(const std::string& helper)> plant;
        bool needsRoot;
    };
    const Row rows[] = {
        {"its folder others may write",
         [](const std::string& helper) {
             std::filesystem::permissions(std::filesystem::path(helper).parent_path(),
                                          std::filesystem::perms::all);
         },
         false},
        {"others may write it",
         [](const std::string& helper) {
             std::filesystem::permissions(helper, std::filesystem::perms::all);
         },
         false},
        {"another user's",
         [](const std::string& helper) { ASSERT_EQ(::chown(helper.c_str(), 65534, 65534), 0); },
         true},
        {"another user's folder",
         [](const std::string& helper) {
             const std::string folder = std::filesystem::path(helper).parent_path().native();
             ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.needsRoot && ::geteuid() != 0)
            continue;
        const std::string helper = m_prefix + "/libexec/converter/converter-get";
        std::filesystem::remove_all(m_prefix + "/libexec");
        makeFile(helper);
        row.plant(helper);

        const program_files::ProgramPlace place =
            PlaceOf(m_prefix + "/bin", "/usr/local/bin", "../libexec/converter");

        EXPECT_FALSE(place.installed);
        EXPECT_EQ(place.helper, m_prefix + "/bin/converter-get");
    }
}

// Only a bin folder is where an install puts the program.
TEST_F(PlaceOfTest, TakesTheInstalledPlaceOnlyBesideABinFolder) {
    std::filesystem::create_directories(m_prefix + "/x");
    makeFile(m_prefix + "/libexec/converter/converter-get");

    const program_files::ProgramPlace place =
        PlaceOf(m_prefix + "/x", "/usr/local/bin", "../libexec/converter");

    EXPECT_FALSE(place.installed);
    EXPECT_EQ(place.helper, m_prefix + "/x/converter-get");
}

TEST_F(PlaceOfTest, AnUnknownFolderGivesNoHelper) {
    const program_files::ProgramPlace place = PlaceOf("", "/usr/local/bin", "../libexec/converter");
    EXPECT_EQ(place.helper, "");
    EXPECT_FALSE(place.installed);
}

} // namespace
