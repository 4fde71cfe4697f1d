#include "rate_file/native_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace native_file {

namespace {

// Closes the descriptor it holds when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    // Closes it now: close is the last chance to hear that the bytes did not reach the disk.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The regular file that stands at path, a link being followed to its end; empty when there is
// none. *exists says whether one is there to be replaced, *mode gives its permissions.
std::string fileToReplace(const std::string& path, bool* exists, mode_t* mode) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        *exists = false;
        return errno == ENOENT ? path : std::string();
    }
    std::string target = path;
    if (S_ISLNK(info.st_mode)) {
        // The link's own folder may be a link too; the file is replaced where it really lies.
        const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                               &std::free);
        if (!real || ::stat(real.get(), &info) != 0)
            return {};
        target = real.get();
    }
    if (!S_ISREG(info.st_mode))
        return {};
    *exists = true;
    *mode = info.st_mode & 07777;
    return target;
}

} // namespace

FileStart ReadStart(const std::string& path, std::size_t limit) {
    const auto missingOrUnreadable = [] {
        return FileStart{errno == ENOENT || errno == ENOTDIR ? FileStart::State::Missing
                                                             : FileStart::State::Unreadable,
                         {},
                         false};
    };
    const FileStart unreadable{FileStart::State::Unreadable, {}, false};
    // Opening a FIFO waits for a writer and opening a device may act on it, so only a regular
    // file is opened; without blocking, in case it has become something else in between.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return missingOrUnreadable();
    if (!S_ISREG(info.st_mode))
        return unreadable;
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0)
        return missingOrUnreadable();
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return unreadable;

    // One byte beyond the limit tells whether the file goes on.
    std::string bytes(limit + 1, '\0');
    std::size_t total = 0;
    while (total < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + total, bytes.size() - total);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return unreadable;
        if (count == 0)
            break;
        total += static_cast<std::size_t>(count);
    }
    const bool whole = total <= limit;
    bytes.resize(whole ? total : limit);
    return {FileStart::State::Read, std::move(bytes), whole};
}

bool Replace(const std::string& path, std::string_view bytes) {
    bool exists = false;
    mode_t mode = 0;
    const std::string target = fileToReplace(path, &exists, &mode);
    if (target.empty())
        return false;

    // A name of its own beside the target; O_EXCL and O_NOFOLLOW never reuse or follow one that
    // is already there.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = target + '.' + std::to_string(::getpid()) + '.' + std::to_string(attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    Descriptor file(fd);
    if (file.get() < 0)
        return false;
    const bool written = (!exists || ::fchmod(file.get(), mode) == 0) &&
                         writeAll(file.get(), bytes) && ::fsync(file.get()) == 0 && file.close() &&
                         ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!written)
        ::unlink(temporary.c_str());
    return written;
}

bool MakeFolders(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1))
        ::mkdir(folder.substr(0, slash).c_str(), 0777);
    ::mkdir(folder.c_str(), 0777);
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsWritableFolder(const std::string& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string ExecutableFolder() {
    std::string path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size())
        return {};
    path.resize(static_cast<std::size_t>(length));
    return folderOf(path);
}

} // namespace native_file
