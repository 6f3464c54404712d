#pragma once
// Runs one of the command-line programs as a user would, without a display,
// and collects what it printed and its exit status.
#include <string>
#include <vector>

namespace tessel::testing {

struct ProgramResult {
    int status = -1;  // the exit status, or -1 when it did not exit normally
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs program with the arguments (each passed as one word) in folder, with
// DISPLAY and WAYLAND_DISPLAY unset.
ProgramResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& folder);

}  // namespace tessel::testing
