#pragma once

// Which files on disk the program believes: those of the user running it or of root, which no one
// else may change. The program's folder may be one that others can write, as /tmp is, and there
// another user may plant a file, a link, or a link that points at a file of this user's. These
// rules hold whatever the kernel's own protection of links is set to. Plain C++ over POSIX, no Qt.

#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace program_files {

// Whether a file or link of owner is believed: the user's own, or root's.
bool IsOwnOrRoots(uid_t owner);

// Whether someone other than its owner (or root) may change what info describes: others may write
// it, or its group may and that group is not its owner's alone. A group of one member, the owner,
// as a user's private group is, counts as the owner, as Debian's OpenSSH judges a user's files:
// with umask 002 every file of such a user is group-writable.
bool OthersMayWrite(const struct stat& info);

// The folder that holds path: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path);

// The path that path leads to once its links are followed, each of them one that is believed,
// with what stands there (not a link) in *info. Empty, with errno set, when nothing stands at the
// end (ENOENT), a link is another user's (EACCES) or the chain is longer than the kernel's own
// limit of 40 (ELOOP). Links among the folders above are left to the kernel.
std::string EndOfLinks(std::string path, struct stat* info);

} // namespace program_files
