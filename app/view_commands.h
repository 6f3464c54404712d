#pragma once
// Moving the view from the keyboard: the arrow keys step it as one pass at
// a screen edge does, Home goes back to the map's top-left corner.

#include "map/view_origin.h"

namespace tessel {

void viewLeft(ViewOriginState& origin);
void viewRight(ViewOriginState& origin);
void viewUp(ViewOriginState& origin);
void viewDown(ViewOriginState& origin);
// The view origin to column 0, row 0; redrawn when it moved.
void viewHome(ViewOriginState& origin);

}  // namespace tessel
