#pragma once
// Moving the view from the keyboard: the arrow keys step it as one pass at
// a screen edge does, Home goes back to the map's top-left corner.

#include "map/level.h"
#include "map/view_origin.h"

namespace tessel {

void viewLeft(const Level& level, ViewOriginState& origin);
void viewRight(const Level& level, ViewOriginState& origin);
void viewUp(const Level& level, ViewOriginState& origin);
void viewDown(const Level& level, ViewOriginState& origin);
// The view origin to column 0, row 0; redrawn when it moved.
void viewHome(const Level& level, ViewOriginState& origin);

}  // namespace tessel
