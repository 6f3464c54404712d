#pragma once
// Framed panels tiled from the nine frame pieces.
#include "sheet/image_banks.h"

namespace tessel {

// Cells of 8 pixels, inclusive corners; half cells allowed (14.5 starts at pixel 116).
void drawPanel(const ImageBanks& banks, double x1, double y1, double x2, double y2);

}  // namespace tessel
