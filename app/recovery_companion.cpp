#include "app/recovery_companion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "app/recovery_places.h"
#include "mapfile/file_access.h"
#include "platform/backend.h"
#include "platform/file_descriptor.h"
#include "platform/service_error.h"

namespace tessel {

namespace {

// A whole path and its line end; longer is not a companion the editor wrote.
constexpr std::size_t LongestCompanion = 4096;

std::string companionText(const std::string& levelFile) {
    return levelFile.empty() ? std::string() : absolutePath(levelFile) + "\n";
}

// The companion's bytes, read without following a link or waiting on a pipe,
// and only from a plain file this user owns: anyone who may write the folder
// could plant one, and it decides where a save goes.
std::string readCompanion(const std::string& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info;
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        info.st_size <= 0 || static_cast<std::size_t>(info.st_size) > LongestCompanion)
        return {};
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
        if (n <= 0) return {};
        got += static_cast<std::size_t>(n);
    }
    return bytes;
}

bool isWholePathLine(const std::string& text) {
    if (text.size() < 3 || text.front() != '/' || text.back() != '\n') return false;
    return std::none_of(text.begin(), text.end() - 1, [](char c) { return static_cast<unsigned char>(c) < ' '; });
}

}  // namespace

std::string companionOf(const std::string& recoveryFile) { return recoveryFile + ".FILE"; }

void noteFileOfRecovery(const std::string& recoveryFile, const std::string& levelFile) {
    const std::string companion = companionOf(recoveryFile);
    const std::string wanted = companionText(levelFile);
    if (readCompanion(companion) == wanted) return;
    // Whatever holds the name goes first (a link is removed, not followed);
    // the new one is then made only where nothing stands.
    if (::unlink(companion.c_str()) == 0) announceFilesChanged();
    if (wanted.empty()) return;
    try {
        (void)createFileSafely(companion, wanted);
    } catch (const ServiceError&) {
        // The map itself is kept; a found copy then just names no file.
    }
}

void removeCompanionOf(const std::string& recoveryFile) {
    if (::unlink(companionOf(recoveryFile).c_str()) == 0) announceFilesChanged();
}

std::string fileOfRecovery(const std::string& recoveryFile) {
    const std::string text = readCompanion(companionOf(recoveryFile));
    return isWholePathLine(text) ? text.substr(0, text.size() - 1) : std::string();
}

}  // namespace tessel
