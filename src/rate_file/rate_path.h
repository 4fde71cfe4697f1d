#pragma once

// Where CC.ini lies. Paths are the system's own bytes, so that a folder whose name is not valid
// UTF-8 is still the folder it names.

#include <string>
#include <string_view>

namespace currency {

// name in folder, with one '/' between them however folder ends: "/" and "CC.ini" give
// "/CC.ini", "/opt/x" or "/opt/x/" and "CC.ini" give "/opt/x/CC.ini".
std::string JoinPath(std::string_view folder, std::string_view name);

// The folder for the user's own settings of the program called appName: XDG_CONFIG_HOME when it
// is an absolute path, else .config in the home folder, else in "/" (a session without a home).
// Each value is the variable as the environment gives it, or nullptr when it is not set.
std::string UserConfigFolder(const char* xdgConfigHome, const char* home, std::string_view appName);

// Whether a program in folder is an installed copy, which is everyone's and keeps no state of its
// own beside it: folder is installBinFolder, where this build installs its program, or a bin
// folder under /usr or /opt (/usr/bin of the distribution's package, /usr/local/bin,
// /opt/<package>/bin). A build folder or any other folder of the user's is not.
bool IsInstalledProgramFolder(std::string_view folder, std::string_view installBinFolder);

} // namespace currency
