#include "mapfile/file_access.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <utility>

#include "mapfile/file_name.h"
#include "platform/backend.h"
#include "platform/error_codes.h"
#include "platform/file_descriptor.h"
#include "platform/file_errors.h"
#include "platform/service_error.h"
#include "platform/whole_file.h"

namespace tessel {

namespace {

namespace fs = std::filesystem;

constexpr const char* Writing = "cannot be written";

bool isFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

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
    return readWholeFile(hostName, limit, BeyondLimit::Refused);
}

namespace {

constexpr const char* temporaryPrefix = ".tessel-save-";

// The errors of a link() that the file system cannot make at all.
bool withoutHardLinks(int error) { return error == EMLINK || error == EPERM || error == ENOSYS || error == EOPNOTSUPP; }

// Writes the bytes to a temporary file beside the target, flushes it and
// puts it in the target's place: over the old file, or (mayReplace false)
// only when there is none, which returns false.
bool writeSafely(const std::string& hostName, std::string_view bytes, bool mayReplace) {
    std::string target = hostName;
    if (!isFolder(folderOf(target))) raiseError(error::PathNotFound, hostName + ": path not found");

    mode_t mode = newFileMode();
    std::error_code ignored;
    if (!mayReplace && fs::exists(fs::symlink_status(target, ignored))) return false;
    const fs::file_status old = fs::status(target, ignored);
    if (fs::exists(old)) {
        // Renaming over a folder or a device would destroy it, not save a map.
        if (!fs::is_regular_file(old)) raiseError(error::PathFileAccessError, hostName + ": not a file");
        // The rename could replace a write-protected file; its owner meant it to stay.
        if (::access(target.c_str(), W_OK) != 0) raiseFileError(errno, hostName, Writing);
        mode = static_cast<mode_t>(old.permissions() & fs::perms::mask);
        // Saving through a link replaces the file it points to, not the link.
        if (fs::is_symlink(fs::symlink_status(target, ignored))) {
            const fs::path real = fs::canonical(target, ignored);
            if (!real.empty()) target = real.string();
        }
    }

    std::string folder = folderOf(target);
    std::string pattern = (folder == "/" ? "" : folder) + "/" + temporaryPrefix + "XXXXXX";
    FileDescriptor file(::mkstemp(pattern.data()));
    if (file.get() < 0) raiseFileError(errno, hostName, Writing);
    TemporaryFile temporary(pattern);

    // The new file keeps the old one's permissions (best effort: some disks have none).
    (void)::fchmod(file.get(), mode);
    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0 || file.close() != 0)
        raiseFileError(errno, hostName, Writing);
    if (mayReplace) {
        if (::rename(pattern.c_str(), target.c_str()) != 0) raiseFileError(errno, hostName, Writing);
        temporary.release();
    } else {
        // A hard link never replaces an existing name; the temporary name
        // then goes with the TemporaryFile.
        if (::link(pattern.c_str(), target.c_str()) != 0) {
            if (errno == EEXIST) return false;
            if (!withoutHardLinks(errno)) raiseFileError(errno, hostName, Writing);
            // A file system without hard links (the web page's) takes the
            // name with an exclusive create, which the complete file then
            // replaces: only an empty file can be seen there in between.
            FileDescriptor claim(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            if (claim.get() < 0) {
                if (errno == EEXIST) return false;
                raiseFileError(errno, hostName, Writing);
            }
            if (::rename(pattern.c_str(), target.c_str()) != 0) {
                const int error = errno;
                ::unlink(target.c_str());
                raiseFileError(error, hostName, Writing);
            }
            temporary.release();
        }
    }

    // The rename itself reaches the disk with the folder; a failure here
    // cannot lose the map any more, so it is not reported.
    FileDescriptor folderHandle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderHandle.get() >= 0) ::fsync(folderHandle.get());
    announceFilesChanged();
    return true;
}

}  // namespace

void replaceFileSafely(const std::string& hostName, std::string_view bytes) { writeSafely(hostName, bytes, true); }

bool createFileSafely(const std::string& hostName, std::string_view bytes) {
    return writeSafely(hostName, bytes, false);
}

HeldFile writeHeldFile(const std::string& path, std::string_view bytes, const FileIdentity& replacing, bool flush) {
    const std::string folder = folderOf(path);
    if (!isFolder(folder)) raiseError(error::PathNotFound, path + ": path not found");
    const bool claiming = replacing == FileIdentity{};
    if (claiming && identityAt(path) != FileIdentity{}) return {};

    std::string pattern = (folder == "/" ? "" : folder) + "/" + temporaryPrefix + "XXXXXX";
    FileDescriptor file(::mkstemp(pattern.data()));
    if (!file.isOpen()) raiseFileError(errno, path, Writing);
    TemporaryFile temporary(pattern);
    (void)::fchmod(file.get(), newFileMode());
    if (!writeAll(file.get(), bytes) || (flush && ::fsync(file.get()) != 0)) raiseFileError(errno, path, Writing);
    // A new file nobody else has opened yet: the lock cannot be refused.
    holdFile(file.get());

    if (!claiming) {
        if (identityAt(path) != replacing) return {};
        if (::rename(pattern.c_str(), path.c_str()) != 0) raiseFileError(errno, path, Writing);
        temporary.release();
    } else if (::link(pattern.c_str(), path.c_str()) != 0) {
        if (errno == EEXIST) return {};
        if (!withoutHardLinks(errno)) raiseFileError(errno, path, Writing);
        // Without hard links: the name taken by an exclusive create, which
        // the complete file replaces (see writeSafely).
        FileDescriptor claim(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!claim.isOpen()) {
            if (errno == EEXIST) return {};
            raiseFileError(errno, path, Writing);
        }
        if (::rename(pattern.c_str(), path.c_str()) != 0) {
            const int error = errno;
            ::unlink(path.c_str());
            raiseFileError(error, path, Writing);
        }
        temporary.release();
    }
    if (flush) {
        FileDescriptor folderHandle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folderHandle.isOpen()) ::fsync(folderHandle.get());
    }
    const FileIdentity identity = identityOfNamed(file.get(), path);
    return {std::move(file), identity};
}

int removeStaleTemporaryFiles(const std::string& folder, double maxAgeSeconds) {
    std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing) return 0;
    const std::string prefix = temporaryPrefix;
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string path = (folder == "/" ? "" : folder) + "/" + name;
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (std::difftime(now, info.st_mtime) <= maxAgeSeconds) continue;
        if (heldByAnother(path)) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    if (removed > 0) announceFilesChanged();
    return removed;
}

}  // namespace tessel
