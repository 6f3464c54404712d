/*
 * Takes and probes flock locks and tells files apart by device and inode. Failed system calls come
 * back as false or an empty identity, never as an error.
 */
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/file_descriptor.h"

namespace tessel {

bool holdFile(int fd) {
    int result;
    do result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

bool heldByAnother(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // O_NONBLOCK: a FIFO swapped in after the look must not hang the editor.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen()) return false;
    int result;
    // A shared lock clashes with the exclusive one holdFile takes, but not with another probe, so
    // two editors looking at once do not report each other as holders.
    do result = ::flock(file.get(), LOCK_SH | LOCK_NB);
    while (result != 0 && errno == EINTR);
    // Only EWOULDBLOCK proves a holder; other failures count as not held.
    return result != 0 && errno == EWOULDBLOCK;
}

FileIdentity identityOf(int fd) {
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0) return {};
    return {info.st_dev, info.st_ino};
}

FileIdentity identityOfNamed(int fd, const std::string& name) {
    const FileIdentity behind = identityOf(fd);
    return behind == FileIdentity{} ? identityAt(name) : behind;
}

FileIdentity identityAt(const std::string& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) return {};
    return {info.st_dev, info.st_ino};
}

}  // namespace tessel
