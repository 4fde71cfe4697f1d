#include "program_files/program_place.h"

#include "program_files/own_files.h"

#include <climits>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace program_files {

namespace {

const char kHelperName[] = "converter-get";

// The folder that holds the running program, as the kernel names it: links resolved, and the
// bytes of the name as they are.
std::string executableFolder() {
    std::string path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size())
        return {};
    path.resize(static_cast<std::size_t>(length));
    return FolderOf(path);
}

// Whether the helper at path lies where an install put it: beside a bin folder, and neither it nor
// its folder another user's, or one others may write. A copy in /tmp/x would otherwise take a
// /tmp/libexec/converter/converter-get that anyone may make for the installed helper.
bool installedHelperAt(const std::string& folder, const std::string& path) {
    if (!folder.ends_with("/bin"))
        return false;
    struct stat file {};
    struct stat holder {};
    if (::lstat(path.c_str(), &file) != 0 || ::stat(FolderOf(path).c_str(), &holder) != 0)
        return false;
    // A link's own mode lets everyone write; only its owner tells who may change it.
    const bool fileBelieved =
        IsOwnOrRoots(file.st_uid) && (S_ISLNK(file.st_mode) || !OthersMayWrite(file));
    return fileBelieved && IsOwnOrRoots(holder.st_uid) && !OthersMayWrite(holder);
}

} // namespace

ProgramPlace ThisProgram() {
    return PlaceOf(executableFolder(), CONVERTER_INSTALL_BINDIR, CONVERTER_HELPER_FROM_BINDIR);
}

ProgramPlace PlaceOf(const std::string& folder, std::string_view installBinFolder,
                     std::string_view helperFromBin) {
    if (folder.empty())
        return {{}, false, {}};
    // The kernel names the folder with no link and no "..", so the path can be made plain by its
    // spelling alone.
    const std::string installed =
        std::filesystem::path(JoinPath(JoinPath(folder, helperFromBin), kHelperName))
            .lexically_normal()
            .native();
    if (installedHelperAt(folder, installed))
        return {folder, true, installed};
    return {folder, IsInstalledProgramFolder(folder, installBinFolder),
            JoinPath(folder, kHelperName)};
}

bool IsInstalledProgramFolder(std::string_view folder, std::string_view installBinFolder) {
    if (folder == installBinFolder)
        return true;
    // Only a folder named bin: a build folder kept under /opt or /usr/src is still the user's.
    return (folder.starts_with("/usr/") || folder.starts_with("/opt/")) && folder.ends_with("/bin");
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.ends_with('/'))
        path.push_back('/');
    return path.append(name);
}

} // namespace program_files
