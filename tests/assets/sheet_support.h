#pragma once
// Shared helpers of the picture sheet tests: the bank behind each layout
// entry, file bytes, and running a command of the system.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sheet/image_banks.h"
#include "sheet/sheet_layout.h"

namespace tessel::testing {

inline std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The exit status of a shell command, -1 when it did not run to an end.
inline int runCommand(const std::string& command) {
    const int status = std::system(command.c_str());
    if (status == -1 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

inline bool haveImageMagick() { return runCommand("command -v convert >/dev/null 2>&1") == 0; }

// A fresh, empty folder under the build tree for one test's files.
inline std::filesystem::path scratchFolder(const std::string& name) {
    const auto folder = std::filesystem::path(TESSEL_BINARY_DIR) / "test-scratch" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace tessel::testing
