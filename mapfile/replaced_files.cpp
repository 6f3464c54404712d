#include "mapfile/replaced_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "mapfile/file_access.h"
#include "platform/error_codes.h"
#include "platform/service_error.h"

namespace tessel {

namespace {

std::string versionPath(const std::string& keptFolder, const std::string& name, int version) {
    const std::string path = keptFolder + "/" + name;
    return version == 0 ? path : path + "." + std::to_string(version);
}

// Only a plain file is kept: a link or a folder of that name is left to
// the save to refuse.
bool isPlainFile(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

void keepReplacedFile(const std::string& keptFolder, const std::string& hostName) {
    if (keptFolder.empty() || !isPlainFile(hostName)) return;
    const std::string bytes = readWholeFile(hostName);
    const std::string name = std::filesystem::path(hostName).filename().string();
    std::error_code error;
    std::filesystem::create_directories(keptFolder, error);
    for (int version = KeptVersions - 1; version >= 1; --version) {
        const std::string older = versionPath(keptFolder, name, version - 1);
        if (!isPlainFile(older)) continue;
        std::filesystem::rename(older, versionPath(keptFolder, name, version), error);
        if (error) raiseError(error::PermissionDenied, keptFolder + ": " + error.message());
    }
    replaceFileSafely(versionPath(keptFolder, name, 0), bytes);
}

}  // namespace tessel
