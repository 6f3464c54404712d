/*
 * Builds and recognises the names of recovery files, and finds the folders that hold them. Names
 * are made from a number and read back to the same number, which is how a folder's listing is
 * filtered and ordered. Nothing is created or written here, and failures show as empty results or
 * an unchanged path.
 */
#include "app/recovery_places.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace tessel {

namespace {

constexpr const char* Stem = "RECOVER";
constexpr const char* Extension = ".MAP";

// An unset variable and an empty one look the same to the caller.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::string recoveryName(int n) { return std::string(Stem) + (n <= 1 ? "" : std::to_string(n)) + Extension; }

int recoveryNumber(const std::string& name) {
    const std::string stem = Stem, extension = Extension;
    // Without this check the length subtractions below could wrap around: the two fixed parts take
    // 7 + 4 = 11 characters.
    if (name.size() < stem.size() + extension.size()) return 0;
    if (name.compare(0, stem.size(), stem) != 0) return 0;
    if (name.compare(name.size() - extension.size(), extension.size(), extension) != 0) return 0;
    const std::string digits = name.substr(stem.size(), name.size() - stem.size() - extension.size());
    if (digits.empty()) return 1;
    // "RECOVER1.MAP" and "RECOVER02.MAP" are not names the editor gives.
    if (digits.size() > 6 || digits[0] == '0' || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return 0;
    // At most six digits get here, so stoi cannot overflow. "RECOVER12.MAP" leaves "12" and gives
    // 12.
    const int n = std::stoi(digits);
    return n >= 2 ? n : 0;
}

std::string stateFolder() {
    // By the XDG base-directory rules a relative $XDG_STATE_HOME is invalid.
    std::string base = environment("XDG_STATE_HOME");
    if (base.empty() || base[0] != '/') {
        const std::string home = environment("HOME");
        if (home.empty()) return {};
        base = home + "/.local/state";
    }
    return base + "/tessel";
}

std::vector<std::string> recoveryFilesIn(const std::string& folder) {
    std::vector<std::pair<int, std::string>> found;
    std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing) return {};
    while (const dirent* entry = ::readdir(listing.get())) {
        if (const int n = recoveryNumber(entry->d_name); n > 0) found.emplace_back(n, pathIn(folder, entry->d_name));
    }
    // Pairs compare by number first, so RECOVER2.MAP comes before RECOVER10.MAP, which plain text
    // order would reverse.
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    for (auto& [n, path] : found) paths.push_back(std::move(path));
    return paths;
}

std::string pathIn(const std::string& folder, const std::string& name) {
    // Keeps names in the working folder bare, without a "./" in front.
    if (folder == ".") return name;
    return (folder.empty() || folder.back() == '/' ? folder : folder + "/") + name;
}

std::string absolutePath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    // getcwd allocates the buffer itself here, so it is released with free. If it fails, the path
    // is returned as it came.
    std::unique_ptr<char, void (*)(void*)> here(::getcwd(nullptr, 0), std::free);
    if (!here) return path;
    return path == "." ? std::string(here.get()) : pathIn(here.get(), path);
}

}  // namespace tessel
