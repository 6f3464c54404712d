#pragma once
// The editor's bitmap font.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "map/level_facts.h"  // glyphIndex: which glyph shows each byte
#include "sheet/image_banks.h"

namespace tessel {

// Draws text with an 8-pixel pitch; the first glyph stands at x + 8.
// Glyphs are opaque; digits are 7 pixels wide and leave their eighth column.
void drawText(const ImageBanks& banks, double x, double y, std::string_view text);

// The decimal digits of a number with no sign position: 0 -> "0", 499 -> "499".
std::string numberDigits(int value);

}  // namespace tessel
