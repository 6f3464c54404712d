/*
 * Lists the places the picture sheet may be in, takes the first that is a regular file, and
 * separately puts into words what stands at a path that is no file. The list is built anew for
 * each search, and its first entry is relative, so the answer follows the current directory.
 * File-system errors count as "not there" instead of being thrown.
 */
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "sheet/picture_sheet.h"

#ifndef TESSEL_DATA_DIR
#define TESSEL_DATA_DIR "/usr/local/share/tessel"
#endif

namespace tessel {

namespace {

bool isFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string executableFolder() {
    std::vector<char> buffer(4096);
    // readlink adds no terminating zero, so the string is built from the returned length; a
    // failure gives -1 and so an empty folder.
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return {};
    std::string path(buffer.data(), static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash);
}

}  // namespace

std::vector<std::string> pictureSheetCandidates() {
    std::vector<std::string> places{"default.pcx"};
    if (const std::string folder = executableFolder(); !folder.empty()) {
        places.push_back(folder + "/default.pcx");
        places.push_back(folder + "/../share/tessel/default.pcx");  // an installed tree moved elsewhere
    }
    places.push_back(std::string(TESSEL_DATA_DIR) + "/default.pcx");
    return places;
}

std::string whatIsNotAFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    // symlink_status looks at the link itself, so a dangling link passes here and is named below.
    if (!fs::exists(fs::symlink_status(path, error))) return {};
    const fs::file_status info = fs::status(path, error);
    if (error.value() == ELOOP) return "a loop of links";
    switch (info.type()) {
        case fs::file_type::regular: return {};
        case fs::file_type::not_found: return "a link to nothing";
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a named pipe";
        case fs::file_type::character:
        case fs::file_type::block: return "a device";
        case fs::file_type::socket: return "a socket";
        default: return "not a file";
    }
}

std::string findPictureSheet() {
    for (const std::string& place : pictureSheetCandidates())
        if (isFile(place)) return place;
    return {};
}

}  // namespace tessel
