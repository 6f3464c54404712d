#include "mapfile/folder_listing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tessel {

namespace {

namespace fs = std::filesystem;

std::string upperCased(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool endsInMap(const std::string& name) {
    return name.size() > 4 && upperCased(name.substr(name.size() - 4)) == ".MAP";
}

}  // namespace

std::vector<FolderEntry> folderEntries(const std::string& folder) {
    std::vector<FolderEntry> entries;
    std::error_code error;
    fs::directory_iterator it(folder.empty() ? "." : folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        entries.push_back(FolderEntry{it->path().filename().string(), it->is_directory(ignored)});
    }
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        const std::string ua = upperCased(a.name), ub = upperCased(b.name);
        return ua != ub ? ua < ub : a.name < b.name;
    });
    return entries;
}

std::vector<std::string> mapFileNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const FolderEntry& entry : folderEntries(folder))
        if (!entry.folder && endsInMap(entry.name)) names.push_back(entry.name);
    return names;
}

}  // namespace tessel
