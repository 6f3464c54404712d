#pragma once
// The toolbar's selection, read by the editing operations.
#include <cstdint>

namespace tessel {

// The toolbar's selection. Made, it is what start-up, "NEW MAP" and
// "OPEN MAP" set: piece 3, wall style 0, no scroll.
struct ToolbarState {
    // The chosen piece number minus one: -1 is the clear tool, 2..71 the palette
    // pieces 3..72. A left click in the map places piece SelectedPiece + 1.
    std::int16_t SelectedPiece = 2;
    // The style right clicks paint walls with: 0, 15 or 30.
    std::int16_t WallStyle = 0;
    // The palette offset, -8..69: slot s (2..10) shows piece wrapPiece(PieceScroll + s + 1).
    std::int16_t PieceScroll = 0;
};

// The palette is a ring of the 70 pieces 3..72.
constexpr int wrapPiece(int v) { return v < 3 ? v + 70 : v > 72 ? v - 70 : v; }

}  // namespace tessel
