#pragma once
#include "map/level.h"
#include "map/view_origin.h"
#include "platform/mouse.h"
#include "sheet/image_banks.h"
#include "ui/pointer_state.h"

namespace tessel {

// Holding the pointer against a screen edge moves the view one step per pass
// (the map redraw's clock wait sets the speed) and shows the matching arrow.
void scrollAtEdges(const ImageBanks& banks, PointerState& pointer, const Level& level, ViewOriginState& origin,
                   const MouseReading& mouse);

// One step of the view, as one pass at an edge makes it: the column wraps
// (below -17 to 14, above 31 to 0), the row stays in 0..20, and the view is
// redrawn when it moved sideways or its row really changed. The arrow keys
// and the wheel move the view through here too.
void scrollViewBy(const ImageBanks& banks, const Level& level, ViewOriginState& origin, int columnStep, int rowStep);

// Where the pointer touches no edge: the crosshair comes back after an edge
// arrow.
void restoreCrosshair(PointerState& pointer);

// Whether the edges scroll at all. In a window the pointer may leave it: then
// only a drag that runs off the window (a button held) keeps scrolling.
// Full screen the pointer never counts as outside.
constexpr bool edgesScroll(bool pointerInWindow, bool buttonHeld) { return pointerInWindow || buttonHeld; }

}  // namespace tessel
