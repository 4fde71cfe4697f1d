#include "rate_file/rate_path.h"

#include "program_files/program_place.h"

namespace currency {

using program_files::JoinPath;

std::string UserConfigFolder(const char* xdgConfigHome, const char* home,
                             std::string_view appName) {
    // A relative XDG_CONFIG_HOME is invalid and to be ignored.
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/')
        return JoinPath(xdgConfigHome, appName);
    const std::string_view homeFolder = home != nullptr && home[0] != '\0' ? home : "/";
    return JoinPath(JoinPath(homeFolder, ".config"), appName);
}

} // namespace currency
