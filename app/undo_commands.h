#pragma once
// Ctrl+Z and Ctrl+Y in the main loop: the level one step back or forward,
// shown at once. The view origin, the palette, the selection, the wall style
// and the cursor stay as they are.

#include "map/level.h"
#include "map/level_history.h"
#include "map/view_origin.h"
#include "sheet/image_banks.h"

namespace tessel {

// Each rings the bell and changes nothing when there is no step to take.
void undoCommand(const ImageBanks& banks, Level& level, LevelHistory& history, ViewOriginState origin);
void redoCommand(const ImageBanks& banks, Level& level, LevelHistory& history, ViewOriginState origin);

}  // namespace tessel
