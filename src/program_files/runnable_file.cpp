#include "program_files/runnable_file.h"

#include "program_files/own_files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace program_files {

namespace {

using Verdict = RunnableFile::Verdict;

Verdict verdictOfFolder(const std::string& folder, const struct stat& file) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !IsOwnOrRoots(info.st_uid))
        return Verdict::OthersMayChange;
    if (OthersMayWrite(info) && file.st_uid != ::geteuid())
        return Verdict::OthersMayChange;
    return Verdict::Runnable;
}

} // namespace

RunnableFile::RunnableFile(const std::string& path) {
    if (path.empty())
        return;
    struct stat info {};
    const std::string end = EndOfLinks(path, &info);
    if (end.empty()) {
        m_verdict = errno == ENOENT || errno == ENOTDIR ? Verdict::Missing
                    : errno == EACCES                   ? Verdict::OthersMayChange
                                                        : Verdict::NotAProgram;
        return;
    }
    // Not closed on exec: the new process runs the file through its own copy of the descriptor,
    // and a script's interpreter reads the script through it. O_PATH reads nothing and opens even
    // a file that may be run but not read.
    m_fd = ::open(end.c_str(), O_PATH | O_NOFOLLOW);
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0) {
        m_verdict = errno == ENOENT ? Verdict::Missing : Verdict::NotAProgram;
        return;
    }
    if (!S_ISREG(info.st_mode))
        m_verdict = Verdict::NotAProgram;
    else if (!IsOwnOrRoots(info.st_uid) || OthersMayWrite(info))
        m_verdict = Verdict::OthersMayChange;
    else
        m_verdict = verdictOfFolder(FolderOf(end), info);
}

RunnableFile::~RunnableFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

std::string RunnableFile::runPath() const {
    if (m_verdict != Verdict::Runnable)
        return {};
    return "/proc/self/fd/" + std::to_string(m_fd);
}

} // namespace program_files
