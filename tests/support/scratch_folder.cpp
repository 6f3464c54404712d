/*
 * Gives a test a folder of its own on disk, lets it work inside a folder for a while, and moves
 * whole files in and out as strings. Both classes do their work in the constructor and undo it in
 * the destructor, where errors go into an ignored error code because a destructor must not throw.
 */
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tests/support/test_name.h"

namespace tessel::testing {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    // mkdtemp overwrites the six X in place, so it needs a writable string, and pattern holds the
    // real path afterwards.
    std::string pattern = (fs::temp_directory_path() / ("tessel-" + runningTestFileName() + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no scratch folder " << pattern;
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The iterator enters a folder when it advances, so the permissions added here come in time
    // for it to read that folder.
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored))
        if (entry.is_directory(ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::permissions(path_, fs::perms::owner_all, ignored);
    fs::remove_all(path_, ignored);
}

std::vector<std::string> ScratchFolder::names() const {
    std::vector<std::string> result;
    for (const auto& entry : fs::directory_iterator(path_)) result.push_back(entry.path().filename().string());
    std::sort(result.begin(), result.end());
    return result;
}

InFolder::InFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }

InFolder::~InFolder() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A stream that failed to open yields no characters, hence the empty string.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tessel::testing
