#pragma once
// The command line: tessel [FILE], tessel --help, tessel --version.
#include <string>
#include <vector>

namespace tessel {

struct CommandLine {
    enum class Action { Edit, Help, Version, Refuse } action = Action::Edit;
    std::string folder;   // where the editor works: FILE's folder, or empty for the current one
    std::string file;     // the map file to open after the title box, its folder taken off
    std::string given;    // the map file as given
    std::string problem;  // for Refuse: what was wrong
};

// The arguments after the program name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// What the disk says of the file an Edit line names: a folder is refused.
// FILE's folder becomes the working folder only when FILE is a regular file
// (or absent) in an ordinary folder; a device, a FIFO or a folder of the
// system's devices and kernel (/dev, /proc, /sys) leaves the editor where it
// was started, opening FILE as given (`tessel /dev/zero` must not work in /dev).
CommandLine checkGivenFile(CommandLine line);

// For --help (standard output) and for a refused command line (standard error).
std::string usageText();

std::string versionText();

}  // namespace tessel
