#pragma once

// Where CC.ini lies, and the user's other folders the XDG base directory rules name. Paths are the
// system's own bytes, so that a folder whose name is not valid UTF-8 is still the folder it names.

#include <string>
#include <string_view>

namespace currency {

// The user's folder of one kind for the program called appName: xdgHome (XDG_CONFIG_HOME,
// XDG_CACHE_HOME) when it is an absolute path, else homeFolder (".config", ".cache") in the home
// folder, else in "/" (a session without a home). Each value is the variable as the environment
// gives it, or nullptr when it is not set.
std::string UserFolder(const char* xdgHome, const char* home, std::string_view homeFolder,
                       std::string_view appName);

// The folder for the user's own settings of the program called appName: XDG_CONFIG_HOME, else
// .config in the home folder.
std::string UserConfigFolder(const char* xdgConfigHome, const char* home, std::string_view appName);

} // namespace currency
