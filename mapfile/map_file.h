#pragma once
// The level file the game reads: a format line, two texts, the four level
// numbers and 30 rows of 34 comma-separated fields, CR LF between lines.
#include <string>

namespace tessel {

// One number as the file writes it: -8, 05, 12, 499.
std::string formatField(int value);

// Writes the current level. Raises ServiceError (bad name 64, permission 70,
// disk full 61, ...) and leaves any old file untouched when it fails.
void saveMap(const std::string& fileName);

// Reads and checks the whole file, then replaces the level with it. Raises
// ServiceError and changes nothing when the file is refused.
void loadMap(const std::string& fileName);

}  // namespace tessel
