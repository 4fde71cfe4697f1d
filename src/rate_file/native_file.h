#pragma once

// The file system as POSIX gives it, where Qt cannot say what the rate file needs: paths as the
// system's bytes, links told from what they point at, reading that never waits on a FIFO, and a
// file replaced whole in one rename. Plain C++ over POSIX, no Qt.

#include <cstddef>
#include <string>
#include <string_view>

namespace native_file {

struct FileStart {
    enum class State { Missing, Read, Unreadable };
    State state;
    // At most the limit asked for.
    std::string bytes;
    // Whether bytes are the whole file.
    bool whole;
};
// The first limit bytes of the regular file at path, links followed. Missing when nothing is
// there (a dangling link included); Unreadable when it cannot be opened or read, or is anything
// but a regular file, which is not opened at all.
FileStart ReadStart(const std::string& path, std::size_t limit);

// Puts a regular file holding bytes in the place of the one at path, or at path when there is
// none, so that a failure at any point leaves the old file as it was. The new file is written
// completely beside the old one and synced, then renamed over it, with the old one's
// permissions. When path is a link to a regular file, the link stays and the file it points at
// is replaced. False, with nothing created or replaced, when it could not be written or path is,
// or points at, anything but a regular file (a folder, a FIFO, a device, nothing at all).
bool Replace(const std::string& path, std::string_view bytes);

// Creates folder and every missing folder above it. False when it is not a folder afterwards.
bool MakeFolders(const std::string& folder);

// Whether files can be created in folder by this process.
bool IsWritableFolder(const std::string& folder);

// The folder that holds the running program, as the kernel names it; empty when it cannot tell.
std::string ExecutableFolder();

} // namespace native_file
