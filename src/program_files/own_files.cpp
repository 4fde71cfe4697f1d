#include "program_files/own_files.h"

#include <cerrno>
#include <climits>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace program_files {

namespace {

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

// Whether group groupId has one member, owner: the primary group of owner alone, or of nobody and
// with owner its one listed member. A group with no member at all is a system's (a setgid
// program's), not a user's.
bool isOwnersAlone(gid_t groupId, uid_t owner) {
    const passwd* user = ::getpwuid(owner);
    if (user == nullptr)
        return false;
    // getpwent reuses the storage getpwuid gave.
    const std::string ownerName = user->pw_name;
    int members = 0;
    bool others = false;
    ::setpwent();
    for (const passwd* entry = ::getpwent(); entry != nullptr; entry = ::getpwent()) {
        if (entry->pw_gid == groupId) {
            ++members;
            others = others || entry->pw_uid != owner;
        }
    }
    ::endpwent();
    const group* listing = ::getgrgid(groupId);
    if (listing == nullptr || others)
        return false;
    for (const char* const* listed = listing->gr_mem; *listed != nullptr; ++listed) {
        if (ownerName != *listed)
            return false;
        ++members;
    }
    return members > 0;
}

} // namespace

bool IsOwnOrRoots(uid_t owner) {
    return owner == ::geteuid() || owner == 0;
}

bool OthersMayWrite(const struct stat& info) {
    if ((info.st_mode & S_IWOTH) != 0)
        return true;
    return (info.st_mode & S_IWGRP) != 0 && !isOwnersAlone(info.st_gid, info.st_uid);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string EndOfLinks(std::string path, struct stat* info) {
    for (int links = 0;; ++links) {
        if (::lstat(path.c_str(), info) != 0)
            return {};
        if (!S_ISLNK(info->st_mode))
            return path;
        if (links == kMostLinks) {
            errno = ELOOP;
            return {};
        }
        if (!IsOwnOrRoots(info->st_uid)) {
            errno = EACCES;
            return {};
        }
        const std::string target = linkTarget(path);
        if (target.empty())
            return {};
        path = target.front() == '/' ? target : FolderOf(path) + '/' + target;
    }
}

} // namespace program_files
