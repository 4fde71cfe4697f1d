#pragma once

// Where the running program is, whether it is an installed copy, and where its helper,
// converter-get, lies: decided once, here, for the rate's files and for the helper alike. Paths are
// the system's own bytes, so that a folder whose name is not valid UTF-8 is still the folder it
// names. Nothing is searched for: every file the program uses lies at a fixed place relative to
// the program itself. Plain C++ over POSIX, no Qt.

#include <string>
#include <string_view>

namespace program_files {

struct ProgramPlace {
    // The folder that holds the program, as the kernel names it; empty when it cannot tell.
    std::string folder;
    // An installed copy is everyone's and keeps no state of its own beside it.
    bool installed;
    // The helper: where an install puts it relative to the program (<bindir>/../libexec/converter/
    // converter-get, as this build installs it) when anything lies there, else beside the program,
    // as in the build tree. Empty when the folder is unknown.
    std::string helper;
};

// The running program's place.
ProgramPlace ThisProgram();

// The place of a program in folder, for a build whose program is installed in installBinFolder and
// whose helper lies at helperFromBin relative to it.
ProgramPlace PlaceOf(const std::string& folder, std::string_view installBinFolder,
                     std::string_view helperFromBin);

// Whether a program in folder is an installed copy: folder is installBinFolder, where this build
// installs its program, or a bin folder under /usr or /opt (/usr/bin of the distribution's
// package, /usr/local/bin, /opt/<package>/bin). A build folder or any other folder of the user's is
// not, unless the helper lies where an install puts it (PlaceOf).
bool IsInstalledProgramFolder(std::string_view folder, std::string_view installBinFolder);

// name in folder, with one '/' between them however folder ends: "/" and "CC.ini" give
// "/CC.ini", "/opt/x" or "/opt/x/" and "CC.ini" give "/opt/x/CC.ini".
std::string JoinPath(std::string_view folder, std::string_view name);

} // namespace program_files
