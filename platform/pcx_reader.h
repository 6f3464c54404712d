#pragma once
// Decodes the editor's run-length encoded 320 x 200 PCX picture sheet onto
// the drawing page.
#include <array>
#include <string>

namespace tessel {

// Run value v (241..256) shows attribute pcxColourMap[v - 241].
extern const std::array<int, 17> pcxColourMap;

// Raises ServiceError with a clear detail naming the file and the fault
// (missing, unreadable, short, a byte that is no colour, with its offset).
void readPicture(const std::string& fileName);

}  // namespace tessel
