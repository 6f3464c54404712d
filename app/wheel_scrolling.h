#pragma once
// The wheel in the main loop: over the map view it moves the view (a row a
// notch; a column with Shift or a horizontal wheel), over the palette it
// scrolls the pieces as the arrow buttons do. Elsewhere it does nothing.
#include "map/level.h"
#include "map/view_origin.h"
#include "platform/mouse.h"
#include "platform/wheel.h"
#include "sheet/image_banks.h"
#include "ui/toolbar_state.h"

namespace tessel {

void turnWheel(const ImageBanks& banks, ToolbarState& toolbar, Level& level, ViewOriginState& origin,
               const MouseReading& pointer, const WheelTurn& turn);

}  // namespace tessel
