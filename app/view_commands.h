#pragma once
// Moving the view from the keyboard: the arrow keys step it as one pass at
// a screen edge does, Home goes back to the map's top-left corner.

#include "map/level.h"
#include "map/view_origin.h"
#include "sheet/image_banks.h"

namespace tessel {

void viewLeft(const ImageBanks& banks, const Level& level, ViewOriginState& origin);
void viewRight(const ImageBanks& banks, const Level& level, ViewOriginState& origin);
void viewUp(const ImageBanks& banks, const Level& level, ViewOriginState& origin);
void viewDown(const ImageBanks& banks, const Level& level, ViewOriginState& origin);
// The view origin to column 0, row 0; redrawn when it moved.
void viewHome(const ImageBanks& banks, const Level& level, ViewOriginState& origin);

}  // namespace tessel
