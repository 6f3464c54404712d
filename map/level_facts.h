#pragma once
// Facts about a level that the toolbar, the dialogs and the checker share:
// what the toolbar's steps can make of the four level numbers (starting from
// a new map's 0, 0, 0, 59), how long a level text may be, and which
// characters the editor's font shows as themselves.
#include <array>
#include <cstdint>

namespace tessel {

// [1] runs 0..FirstNumberMost and round again.
constexpr int FirstNumberMost = 20;
// [2] and [3] belong to marker B: each from 0, together at most SharedNumbersMost,
// and both 0 while the map has no marker B.
constexpr int SharedNumbersMost = 20;
// [4] steps by LastNumberStep from LastNumberLeast to LastNumberMost and round again.
constexpr int LastNumberLeast = 59;
constexpr int LastNumberMost = 499;
constexpr int LastNumberStep = 10;

constexpr bool isToolbarFirstNumber(int value) { return value >= 0 && value <= FirstNumberMost; }
constexpr bool isToolbarSharedPair(int second, int third, bool markerB) {
    if (!markerB) return second == 0 && third == 0;
    return second >= 0 && third >= 0 && second + third <= SharedNumbersMost;
}
constexpr bool isToolbarLastNumber(int value) {
    return value >= LastNumberLeast && value <= LastNumberMost && (value - LastNumberLeast) % LastNumberStep == 0;
}

// The most characters a level text dialog takes.
constexpr int LongestLevelText = 20;

// Character byte to glyph slot of the editor's font; unmapped bytes (lower
// case included) show UnmappedGlyph, the "&" glyph.
extern const std::array<std::int16_t, 257> glyphIndex;
constexpr std::int16_t UnmappedGlyph = 50;

// Whether the font shows the character as itself: "&" and every mapped byte;
// the rest come out as "&".
bool hasOwnGlyph(unsigned char byte);

}  // namespace tessel
