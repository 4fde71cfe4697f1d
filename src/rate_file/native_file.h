#pragma once

// The file system as POSIX gives it, where Qt cannot say what the rate file needs: paths as the
// system's bytes, links told from what they point at, reading that never waits on a FIFO, and a
// file replaced whole in one rename. Only what program_files/own_files.h believes is read: a file
// or link of this user's or root's (another user may plant one in a sticky, world-writable folder
// such as /tmp). Plain C++ over POSIX, no Qt.

#include <cstddef>
#include <string>
#include <string_view>

namespace native_file {

struct FileStart {
    // Others: another user's file, or a link of another user's on the way to it.
    enum class State { Missing, Read, Unreadable, Others };
    State state;
    // At most the limit asked for.
    std::string bytes;
    // Whether bytes are the whole file.
    bool whole;
};

// The first limit bytes of the regular file at path, links followed. Missing when nothing is
// there (a dangling link included); Unreadable when it cannot be opened or read, is anything but
// a regular file, which is not opened at all; Others, unopened, when it or a link on the way to it
// is another user's.
FileStart ReadStart(const std::string& path, std::size_t limit);

// Puts a regular file holding bytes in the place of the one at path, or at path when there is
// none, so that a failure at any point leaves the old file as it was. The new file is written
// completely beside the old one and synced, then renamed over it, and the folder synced. It keeps
// the old one's permissions, and its owner and group where the process may give them (root may)
// and the old one is of this user's or root's, but is always readable and writable by its owner.
// When path is a link to a regular file, the link stays and the file it points at is replaced. When
// nothing is at path, missing folders above it are created for their owner alone. False, with no
// file created or replaced, when it could not be written or path is, or points at, anything but a
// regular file (a folder, a FIFO, a device, nothing at all), or lies beyond a link that is not
// followed.
bool Replace(const std::string& path, std::string_view bytes);

// Whether files can be created in folder by this process.
bool IsWritableFolder(const std::string& folder);

} // namespace native_file
