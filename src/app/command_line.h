#pragma once

// The program's command line. Of its own it takes only --help and --version, which are answered on
// standard output without opening a window, so without a display. The options Qt documents for
// every Qt program (-platform, -style, -session, -display, ...) are left for Qt to take when the
// windows open. Anything else is refused, naming it, with the usage on standard error and status 2.

#include <optional>

// Reads the command line before any window system is opened. Gives the status to end with when
// it has been answered (0), refused (2) or its answer could not be written (1), and nothing when
// the program is to open its windows.
std::optional<int> answerCommandLine(int argc, char* argv[]);
