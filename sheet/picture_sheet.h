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

}  // namespace tessel
