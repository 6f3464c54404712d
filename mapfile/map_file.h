#pragma once
// The level file the game reads: a format line, two texts, the four level
// numbers and 30 rows of 34 comma-separated fields, CR LF between lines.
#include <string>
#include <string_view>

#include "map/level.h"
#include "mapfile/level_file.h"

namespace tessel {

// One number as the file writes it: -8, 05, 12, 499.
std::string formatField(int value);
// The same at the end of a text, with no string of its own.
void appendField(std::string& text, int value);

// Writes the level, and tells files it now belongs to that file (a file it
// replaces that was not its own is kept first, as files says). Raises
// ServiceError (bad name 64, permission 70, disk full 61, ...) and leaves any
// old file untouched when it fails.
void saveMap(LevelFiles& files, const Level& level, const std::string& fileName);

// Reads and checks the whole file, then replaces the level with it. Raises
// ServiceError and changes nothing when the file is refused; files learn
// that the level is what the file holds.
void loadMap(LevelFiles& files, Level& level, const std::string& fileName);

// The bytes saveMap writes for the level. Raises error 5 for a text
// that no reader could get back (a double quote in a text that needs quoting),
// which the text dialog never produces.
std::string mapFileText(const Level& level);

// loadMap's work once the file is read: checks the bytes of a whole file and,
// only when they pass, replaces the level with them.
void loadMapText(Level& level, std::string_view bytes);

}  // namespace tessel
