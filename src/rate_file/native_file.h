#pragma once

// The file system as POSIX gives it, where Qt cannot say what the rate file needs: paths as the
// system's bytes, links told from what they point at, reading that never waits on a FIFO, and a
// file replaced whole in one rename. A link is followed only when it belongs to this user or to
// root (another user may plant one in a sticky, world-writable folder such as /tmp), and at most
// 40 in a row. Plain C++ over POSIX, no Qt.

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
// there (a dangling link included); Unreadable when it cannot be opened or read, is anything but
// a regular file, which is not opened at all, or lies beyond a link that is not followed.
FileStart ReadStart(const std::string& path, std::size_t limit);

// Puts a regular file holding bytes in the place of the one at path, or at path when there is
// none, so that a failure at any point leaves the old file as it was. The new file is written
// completely beside the old one and synced, then renamed over it, and the folder synced. It keeps
// the old one's owner and group where the process may give them (root may) and its permissions,
// but is always readable and writable by its owner. When path is a link to a regular file, the
// link stays and the file it points at is replaced. When nothing is at path, missing folders above
// it are created for their owner alone. False, with no file created or replaced, when it could not
// be written or path is, or points at, anything but a regular file (a folder, a FIFO, a device,
// nothing at all), or lies beyond a link that is not followed.
bool Replace(const std::string& path, std::string_view bytes);

// Whether files can be created in folder by this process.
bool IsWritableFolder(const std::string& folder);

// The folder that holds the running program, as the kernel names it; empty when it cannot tell.
std::string ExecutableFolder();

} // namespace native_file
