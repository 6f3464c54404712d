#pragma once
// A block as the clipboard carries it: the map file's row form, the codes of
// one row separated by commas (each written as the file writes it: 05, 12,
// -8), one row per line, every line ended by a line feed. So a block moves
// between two editors, into a text file and back.
#include <optional>
#include <string>
#include <string_view>

#include "map/level_block.h"

namespace tessel {

std::string blockText(const LevelBlock& block);

// The block that text holds, or nullopt when it holds none: every line (CR LF
// or LF ended, the last one's end optional) is one row of 1..32 numbers from
// -32768 to 32767 separated by commas, blanks and tabs allowed around each;
// all rows are equally long; 1..30 rows.
std::optional<LevelBlock> blockFromText(std::string_view text);

}  // namespace tessel
