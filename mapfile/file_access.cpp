#include "mapfile/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include "mapfile/file_name.h"
#include "platform/backend.h"
#include "platform/file_errors.h"
#include "platform/service_error.h"

namespace tessel {

namespace {

constexpr int outOfMemory = 7;
constexpr int pathNotFound = 76;
constexpr int pathFileAccess = 75;

bool isFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A missing file is "file not found", unless its folder is missing too.
[[noreturn]] void raiseForErrno(int systemError, const std::string& hostName) {
    int code = errorCodeForErrno(systemError);
    if (systemError == ENOENT && !isFolder(folderOf(hostName))) code = pathNotFound;
    raiseError(code, hostName);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, so that a failing close (a delayed write error) is seen.
    int close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// Keeps the temporary file until the rename has taken it.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    void release() { path_.clear(); }

private:
    std::string path_;
};

mode_t newFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::string readWholeFile(const std::string& hostName, std::size_t limit) {
    // Non-blocking, so that a named pipe cannot hang the editor before it is refused.
    FileDescriptor file(::open(hostName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) raiseForErrno(errno, hostName);
    struct stat info;
    if (::fstat(file.get(), &info) != 0) raiseForErrno(errno, hostName);
    if (!S_ISREG(info.st_mode)) raiseError(pathFileAccess, hostName + " is not a file");
    if (static_cast<unsigned long long>(info.st_size) > limit) raiseError(outOfMemory, hostName + " is too large");

    std::string bytes;
    bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > limit) raiseError(outOfMemory, hostName + " is too large");
            bytes.resize(std::min(bytes.size() * 2, limit + 1));
        }
        ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            raiseForErrno(errno, hostName);
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > limit) raiseError(outOfMemory, hostName + " is too large");
    bytes.resize(filled);
    return bytes;
}

void replaceFileSafely(const std::string& hostName, std::string_view bytes) {
    std::string target = hostName;
    if (!isFolder(folderOf(target))) raiseError(pathNotFound, hostName);

    mode_t mode = newFileMode();
    struct stat old;
    if (::stat(target.c_str(), &old) == 0) {
        // Renaming over a folder or a device would destroy it, not save a map.
        if (!S_ISREG(old.st_mode)) raiseError(pathFileAccess, hostName + " is not a file");
        // The rename could replace a write-protected file; its owner meant it to stay.
        if (::access(target.c_str(), W_OK) != 0) raiseForErrno(errno, hostName);
        mode = old.st_mode & 07777;
        // Saving through a link replaces the file it points to, not the link.
        struct stat link;
        if (::lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            char real[PATH_MAX];
            if (::realpath(target.c_str(), real) != nullptr) target = real;
        }
    }

    std::string folder = folderOf(target);
    std::string pattern = (folder == "/" ? "" : folder) + "/.tessel-save-XXXXXX";
    FileDescriptor file(::mkstemp(pattern.data()));
    if (file.get() < 0) raiseForErrno(errno, hostName);
    TemporaryFile temporary(pattern);

    // The new file keeps the old one's permissions (best effort: some disks have none).
    (void)::fchmod(file.get(), mode);
    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0 || file.close() != 0)
        raiseForErrno(errno, hostName);
    if (::rename(pattern.c_str(), target.c_str()) != 0) raiseForErrno(errno, hostName);
    temporary.release();

    // The rename itself reaches the disk with the folder; a failure here
    // cannot lose the map any more, so it is not reported.
    FileDescriptor folderHandle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderHandle.get() >= 0) ::fsync(folderHandle.get());
    announceFilesChanged();
}

}  // namespace tessel
