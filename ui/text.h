#pragma once
// The editor's bitmap font.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessel {

// Character byte to glyph slot; unmapped bytes (lower case included) show
// UnmappedGlyph, the "&" glyph.
extern const std::array<std::int16_t, 257> glyphIndex;
constexpr std::int16_t UnmappedGlyph = 50;

// Whether the font shows the character as itself: "&" and every mapped byte;
// the rest come out as "&".
bool hasOwnGlyph(unsigned char byte);

// Draws text with an 8-pixel pitch; the first glyph stands at x + 8.
// Glyphs are opaque; digits are 7 pixels wide and leave their eighth column.
void drawText(double x, double y, std::string_view text);

// The decimal digits of a number with no sign position: 0 -> "0", 499 -> "499".
std::string numberDigits(int value);

}  // namespace tessel
