#include "rate_file/rate_path.h"

namespace currency {

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.ends_with('/'))
        path.push_back('/');
    return path.append(name);
}

std::string UserConfigFolder(const char* xdgConfigHome, const char* home,
                             std::string_view appName) {
    // A relative XDG_CONFIG_HOME is invalid and to be ignored.
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/')
        return JoinPath(xdgConfigHome, appName);
    const std::string_view homeFolder = home != nullptr && home[0] != '\0' ? home : "/";
    return JoinPath(JoinPath(homeFolder, ".config"), appName);
}

bool IsInstalledProgramFolder(std::string_view folder, std::string_view installBinFolder) {
    if (folder == installBinFolder)
        return true;
    // Only a folder named bin: a build folder kept under /opt or /usr/src is still the user's.
    return (folder.starts_with("/usr/") || folder.starts_with("/opt/")) && folder.ends_with("/bin");
}

} // namespace currency
