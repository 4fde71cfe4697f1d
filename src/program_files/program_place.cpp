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
    struct stat info {};
    if (::lstat(installed.c_str(), &info) == 0)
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
