/*
 * Builds a user's per-program folder path from XDG and home variables; UserConfigFolder is
 * UserFolder with ".config" as the home subfolder.
 */
#include "rate_file/rate_path.h"

#include "program_files/program_place.h"

namespace currency {

using program_files::JoinPath;

std::string UserFolder(const char* xdgHome, const char* home, std::string_view homeFolder,
                       std::string_view appName) {
    // An empty or relative XDG variable is invalid and to be ignored.
    if (xdgHome != nullptr && xdgHome[0] == '/')
        return JoinPath(xdgHome, appName);
    // An unset or empty HOME falls back to "/", so the result still starts at the root; a relative
    // HOME is used as given.
    const std::string_view homePath = home != nullptr && home[0] != '\0' ? home : "/";
    return JoinPath(JoinPath(homePath, homeFolder), appName);
}

std::string UserConfigFolder(const char* xdgConfigHome, const char* home,
                             std::string_view appName) {
    return UserFolder(xdgConfigHome, home, ".config", appName);
}

} // namespace currency
