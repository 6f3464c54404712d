#pragma once
// Shared helpers of the picture sheet tests: the bank behind each layout
// entry, file bytes, and running a command of the system.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "sheet/image_banks.h"
#include "sheet/sheet_layout.h"
#include "tests/support/scratch_folder.h"

namespace tessel::testing {

inline std::vector<std::uint8_t> fileBytes(const std::string& path) {
    const std::string bytes = readBytes(path);
    return {bytes.begin(), bytes.end()};
}

// The exit status of a shell command, -1 when it did not run to an end.
inline int runCommand(const std::string& command) {
    const int status = std::system(command.c_str());
    if (status == -1 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

inline bool haveImageMagick() { return runCommand("command -v convert >/dev/null 2>&1") == 0; }

}  // namespace tessel::testing
