#pragma once

// The program's command line. It takes no arguments but --help and --version, which are answered
// on standard output without opening a window, so without a display; anything else is refused
// with the usage on standard error and status 2.

#include <optional>

// Reads the command line before any window system is opened. Gives the status to end with when
// it has been answered (0) or refused (2), and nothing when the program is to open its windows.
std::optional<int> answerCommandLine(int argc, char* argv[]);
