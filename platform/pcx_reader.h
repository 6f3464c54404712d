#pragma once
// Decodes the editor's run-length encoded 320 x 200 PCX picture sheet onto
// the drawing page.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace tessel {

// Run value v (241..256) shows attribute pcxColourMap[v - 241].
extern const std::array<int, 17> pcxColourMap;

// Raises ServiceError with a clear detail naming the file and the fault
// (missing, unreadable, short, a byte that is no colour, with its offset).
void readPicture(const std::string& fileName);

// The decoding itself, from the file's bytes in memory; fileName only names
// the picture in error details. readPicture reads the file and calls this.
void decodePicture(std::span<const std::uint8_t> bytes, const std::string& fileName);

}  // namespace tessel
