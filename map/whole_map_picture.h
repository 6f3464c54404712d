#pragma once
// The whole level as one picture: what the map view would draw if it were
// 32 cells wide and 30 high from map cell (0, 0), without the toolbar and the
// frame; the view's pixel (7, 27) becomes the picture's (0, 0). Pictures are
// cut at the picture's edges.
#include "map/level.h"
#include "platform/canvas.h"
#include "sheet/image_banks.h"

namespace tessel {

constexpr int WholeMapWidth = 17 * 32 + 1;   // 545
constexpr int WholeMapHeight = 17 * 30 + 1;  // 511

// Draws the level with the banks given; the drawing page and its
// clip are left as they were.
Canvas drawWholeMap(const ImageBanks& banks, const Level& level);

}  // namespace tessel
