#pragma once
#include "platform/mouse.h"

namespace tessel {

// Holding the pointer against a screen edge moves the view one step per pass
// (the map redraw's clock wait sets the speed) and shows the matching arrow.
void scrollAtEdges(const MouseReading& mouse);

}  // namespace tessel
