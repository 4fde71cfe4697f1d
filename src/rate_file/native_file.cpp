#include "rate_file/native_file.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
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

// The longest chain of links followed, as the kernel's own limit.
constexpr int kMostLinks = 40;

// Where a link points, as it spells it; empty, with errno set, when it cannot be read.
std::string linkTarget(const std::string& link) {
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    if (length < 0)
        return {};
    if (static_cast<std::size_t>(length) >= target.size()) {
        errno = ENAMETOOLONG;
        return {};
    }
    target.resize(static_cast<std::size_t>(length));
    return target;
}

// Only a link of this user's or of root's is followed, as the kernel's protected_symlinks rule
// would have it in a sticky, world-writable folder such as /tmp: there another user may plant a
// CC.ini that points at a file of this user's, for the next save to replace.
bool mayFollow(const struct stat& link) {
    return link.st_uid == ::geteuid() || link.st_uid == 0;
}

// The path that path leads to once its links are followed, each of them one that may be, with
// what stands there (not a link) in *info. Empty, with errno set, when nothing stands at the end
// (ENOENT), a link may not be followed (EACCES) or the chain is too long (ELOOP). Links among the
// folders above are left to the kernel, which applies the same rule to them where it is enabled.
std::string endOfLinks(std::string path, struct stat* info) {
    for (int links = 0;; ++links) {
        if (::lstat(path.c_str(), info) != 0)
            return {};
        if (!S_ISLNK(info->st_mode))
            return path;
        if (links == kMostLinks) {
            errno = ELOOP;
            return {};
        }
        if (!mayFollow(*info)) {
            errno = EACCES;
            return {};
        }
        const std::string target = linkTarget(path);
        if (target.empty())
            return {};
        path = target.front() == '/' ? target : folderOf(path) + '/' + target;
    }
}

// Creates folder and every missing folder above it, each for its owner alone, as the XDG base
// directory rules ask of a settings folder. False when it is not a folder afterwards.
bool makeFolders(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1))
        ::mkdir(folder.substr(0, slash).c_str(), 0700);
    ::mkdir(folder.c_str(), 0700);
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Gives the new file open at fd the owner, group and permissions of the one it replaces, if any
// (root saving through a link must leave the file its owner's), but always lets its owner read and
// write it: a file the program cannot read back would ask for the rate at every start.
bool takeOver(int fd, const struct stat* old) {
    struct stat created {};
    if (::fstat(fd, &created) != 0)
        return false;
    // Only root may give a file away; anyone else's save makes the file their own.
    if (old != nullptr && (created.st_uid != old->st_uid || created.st_gid != old->st_gid) &&
        ::fchown(fd, old->st_uid, old->st_gid) != 0 && errno != EPERM)
        return false;
    const mode_t mode = (old != nullptr ? old->st_mode : created.st_mode) & 07777;
    return ::fchmod(fd, mode | S_IRUSR | S_IWUSR) == 0;
}

// A rename is on the disk only once the folder that holds the name is: until then a power cut
// can bring the old file back. The new file is in place either way, so this cannot fail a save.
void syncFolder(const std::string& folder) {
    const Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.get() >= 0)
        ::fsync(handle.get());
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
    // file is opened; without blocking, in case it has become something else in between. A link
    // that a save would not follow is not read through either: one rule says which file is ours.
    struct stat info {};
    const std::string filePath = endOfLinks(path, &info);
    if (filePath.empty())
        return missingOrUnreadable();
    if (!S_ISREG(info.st_mode))
        return unreadable;
    const Descriptor file(
        ::open(filePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW));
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
    struct stat old {};
    std::string target = endOfLinks(path, &old);
    const bool exists = !target.empty();
    if (!exists) {
        // Nothing at path: the file is new, and so may be the folders it goes in. A link that
        // leads nowhere or may not be followed is not nothing, and stays as it is.
        if (::lstat(path.c_str(), &old) == 0 || errno != ENOENT || !makeFolders(folderOf(path)))
            return false;
        target = path;
    } else if (!S_ISREG(old.st_mode)) {
        return false;
    }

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
    const bool written = takeOver(file.get(), exists ? &old : nullptr) &&
                         writeAll(file.get(), bytes) && ::fsync(file.get()) == 0 && file.close() &&
                         ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!written) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folderOf(target));
    return true;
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
