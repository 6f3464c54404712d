/*
 * Resolves a typed name from left to right, building the real path as it goes. Each part is looked
 * up in the folder already resolved, so a corrected folder name serves the parts below it:
 * "MAPS/A.MAP" can become "maps/" and then "maps/a.map". Opening and saving share this walk, and
 * its result may still name nothing.
 */
#include "mapfile/file_name.h"

#include <dirent.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/error_codes.h"
#include "platform/service_error.h"

namespace tessel {

namespace {

namespace fs = std::filesystem;

// Folds the letters a to z only; other bytes must be equal.
bool sameIgnoringCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        // An entry shorter than the part stops here, before b is read past its end; a longer one
        // fails the last check.
        if (y == 0) return false;
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return b[i] == 0;
}

// Whether the name is taken, even by a link that leads nowhere.
bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool isFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// The one entry of folder (empty, or ending in "/") whose name matches part
// ignoring case, or part itself when there is none or more than one.
std::string matchIgnoringCase(const std::string& folder, const std::string& part, bool mustBeFolder) {
    // An empty folder means a relative name's first part, looked up in the current folder.
    std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.empty() ? "." : folder.c_str()), closedir);
    if (!listing) return part;
    std::vector<std::string> matches;
    while (const dirent* entry = readdir(listing.get())) {
        if (!sameIgnoringCase(part, entry->d_name)) continue;
        // Files are passed over when a folder is needed, so one of the same name cannot make the
        // match ambiguous.
        if (mustBeFolder && !isFolder(folder + entry->d_name)) continue;
        matches.emplace_back(entry->d_name);
    }
    // With both "Map" and "map" present, "MAP" has two matches and stays as typed.
    return matches.size() == 1 ? matches.front() : part;
}

std::string resolve(const std::string& typed) {
    const std::string name = hostFileName(typed);
    std::string path;  // the resolved folders so far, each followed by "/"
    bool resolving = true;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = name.find('/', start);
        const bool last = slash == std::string::npos;
        std::string part = name.substr(start, last ? std::string::npos : slash - start);
        // A leading slash gives an empty first part, which is kept so that path becomes "/".
        const bool special = part.empty() || part == "." || part == "..";
        if (resolving && !special && !exists(path + part)) {
            const std::string match = matchIgnoringCase(path, part, !last);
            // Below a folder that cannot be found nothing can be found either.
            if (match == part) resolving = false;
            part = match;
        }
        path += part;
        if (last) return path;
        path += '/';
        start = slash + 1;
    }
}

}  // namespace

std::string hostFileName(const std::string& typed) {
    if (typed.empty()) raiseError(error::BadFileName, "empty file name");
    if (typed.find('\0') != std::string::npos) raiseError(error::BadFileName, "file name holds character 0");
    std::string name = typed;
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

std::string resolveNameForSaving(const std::string& typed) { return resolve(typed); }

std::string resolveNameForOpening(const std::string& typed) { return resolve(typed); }

std::string folderOf(const std::string& hostName) {
    std::size_t slash = hostName.rfind('/');
    if (slash == std::string::npos) return ".";
    // The root needs its own case, since the cut below would leave an empty string for "/NAME".
    if (slash == 0) return "/";
    return hostName.substr(0, slash);
}

}  // namespace tessel
