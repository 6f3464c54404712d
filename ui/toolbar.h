#pragma once
// The toolbar strip across the top of the screen and what its clicks do.

#include "map/level.h"
#include "sheet/image_banks.h"
#include "ui/toolbar_state.h"

namespace tessel {

// Clears the page and draws the strip, the frame and the selection mark;
// leaves the clip set to the map view.
void drawToolbar(const ImageBanks& banks, const ToolbarState& toolbar, const Level& level);

// One click on toolbar slot 0..17; button -1 for left (with or without
// right), 0 for right only. Returns 1 when the menu must open, else 0.
int toolbarAction(const ImageBanks& banks, ToolbarState& toolbar, Level& level, int slot, int button);

// Clears the inside of palette slot 2..10 and draws piece 3..72 there.
void drawPalettePiece(const ImageBanks& banks, int slot, int piece);
// The same picture with the 16 x 16 inside's top-left corner at (x, y).
void drawPieceAt(const ImageBanks& banks, int x, int y, int piece);

// The palette slot 2..10 that shows piece 3..72; when none does, the palette
// is first scrolled (and drawn, with its selection mark) so that the first
// slot shows it.
int showPieceOnPalette(const ImageBanks& banks, ToolbarState& toolbar, int piece);

}  // namespace tessel
