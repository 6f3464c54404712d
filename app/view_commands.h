#pragma once
// Moving the view from the keyboard: the arrow keys step it as one pass at
// a screen edge does, Home goes back to the map's top-left corner.

#include "map/view_origin.h"
#include "sheet/image_banks.h"

namespace tessel {

void viewLeft(const ImageBanks& banks, ViewOriginState& origin);
void viewRight(const ImageBanks& banks, ViewOriginState& origin);
void viewUp(const ImageBanks& banks, ViewOriginState& origin);
void viewDown(const ImageBanks& banks, ViewOriginState& origin);
// The view origin to column 0, row 0; redrawn when it moved.
void viewHome(const ImageBanks& banks, ViewOriginState& origin);

}  // namespace tessel
