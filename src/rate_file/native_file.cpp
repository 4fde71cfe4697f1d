#include "rate_file/native_file.h"

#include "program_files/own_files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace native_file {

namespace {

using program_files::EndOfLinks;
using program_files::FolderOf;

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

// Gives the new file open at fd the permissions of the one it replaces, if any, and its owner and
// group when that file is one the program believes, but always lets its owner read and write it: a
// file the program cannot read back would ask for the rate at every start. Root's save over
// another user's file so makes it root's: left that user's, it would never be read again.
bool takeOver(int fd, const struct stat* old) {
    struct stat created {};
    if (::fstat(fd, &created) != 0)
        return false;
    // Only root may give a file away; anyone else's save makes the file their own.
    if (old != nullptr && program_files::IsOwnOrRoots(old->st_uid) &&
        (created.st_uid != old->st_uid || created.st_gid != old->st_gid) &&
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
    const std::string filePath = EndOfLinks(path, &info);
    // EndOfLinks' EACCES is another user's link.
    if (filePath.empty() && errno == EACCES)
        return {FileStart::State::Others, {}, false};
    if (filePath.empty())
        return missingOrUnreadable();
    if (!S_ISREG(info.st_mode))
        return unreadable;
    if (!program_files::IsOwnOrRoots(info.st_uid))
        return {FileStart::State::Others, {}, false};
    const Descriptor file(
        ::open(filePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW));
    if (file.get() < 0)
        return missingOrUnreadable();
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        !program_files::IsOwnOrRoots(info.st_uid))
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
    std::string target = EndOfLinks(path, &old);
    const bool exists = !target.empty();
    if (!exists) {
        // Nothing at path: the file is new, and so may be the folders it goes in. A link that
        // leads nowhere or may not be followed is not nothing, and stays as it is.
        if (::lstat(path.c_str(), &old) == 0 || errno != ENOENT || !makeFolders(FolderOf(path)))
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
    syncFolder(FolderOf(target));
    return true;
}

bool IsWritableFolder(const std::string& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

} // namespace native_file
