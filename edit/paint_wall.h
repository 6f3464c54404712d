#pragma once
#include "edit/level_change.h"
#include "map/level.h"

namespace tessel {

// A right click on real cell `cell`: a self-joining wall of style base
// `style` (0, 15 or 30; any other paints nothing), its neighbours of that
// style joined back. Nothing is drawn.
LevelChange paintWall(Level& level, MapCell cell, int style);

}  // namespace tessel
