#pragma once

// A program file of the program's own, such as its helper, opened to be run only if no one but the
// user or root can have put it there or changed it. It is run through the descriptor the checks
// were made on, so that the file checked is the file run, whatever happens to its path in
// between, and whatever bytes its folder's name is made of. Plain C++ over POSIX, no Qt.

#include <string>

namespace program_files {

class RunnableFile {
public:
    enum class Verdict {
        // May be run: runPath() names it.
        Runnable,
        // Nothing at the path, or a link that leads nowhere.
        Missing,
        // Another user's link leads to it, or it, or the folder that holds it, is another user's
        // or one that others may write (own_files.h); in a folder that others may write, even
        // root's file is not run, as it may be a hard link another user made.
        OthersMayChange,
        // A folder, a device or anything else that is not a regular file, or a chain of links too
        // long to follow.
        NotAProgram
    };

    // Opens the file at path, following only the links own_files.h believes.
    explicit RunnableFile(const std::string& path);
    ~RunnableFile();
    RunnableFile(const RunnableFile&) = delete;
    RunnableFile& operator=(const RunnableFile&) = delete;

    Verdict verdict() const { return m_verdict; }
    // The path that runs the very file checked, for a process started while this one lives:
    // /proc/self/fd/N, which the new process inherits. Empty unless Runnable.
    std::string runPath() const;

private:
    Verdict m_verdict = Verdict::Missing;
    int m_fd = -1;
};

} // namespace program_files
