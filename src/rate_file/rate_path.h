#pragma once

// Where CC.ini lies. Paths are the system's own bytes, so that a folder whose name is not valid
// UTF-8 is still the folder it names.

#include <string>
#include <string_view>

namespace currency {

// The folder for the user's own settings of the program called appName: XDG_CONFIG_HOME when it
// is an absolute path, else .config in the home folder, else in "/" (a session without a home).
// Each value is the variable as the environment gives it, or nullptr when it is not set.
std::string UserConfigFolder(const char* xdgConfigHome, const char* home, std::string_view appName);

} // namespace currency
