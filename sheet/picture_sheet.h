#pragma once
// Where the picture sheet default.pcx is found.
#include <string>
#include <vector>

namespace tessel {

// The places looked in, in order: the current directory, then beside the
// executable, then the data folder of the tree it is installed in, then the
// data folder it was built for.
std::vector<std::string> pictureSheetCandidates();

// The first candidate that holds the sheet; empty when none does.
std::string findPictureSheet();

// What stands at a place that holds something other than a file: "a folder",
// "a named pipe", "a device", "a socket", "a link to nothing", "a loop of
// links"; empty for a file or for nothing at all.
std::string whatIsNotAFile(const std::string& path);

}  // namespace tessel
