#pragma once
// What a folder holds, for the file dialogs' completion and their list of
// map files. A folder that cannot be read holds nothing.
#include <string>
#include <vector>

namespace tessel {

struct FolderEntry {
    std::string name;
    bool folder = false;
};

// Every entry but "." and "..", sorted ignoring case (then as bytes).
std::vector<FolderEntry> folderEntries(const std::string& folder);

// The names of the files whose name ends in ".MAP" in any case, in the
// same order.
std::vector<std::string> mapFileNames(const std::string& folder);

}  // namespace tessel
