#pragma once
#include "edit/level_change.h"

namespace tessel {

// Removes the double piece with a half in array cell (column 0..33, row);
// any other code there is left alone.
void removeDouble(LevelEdit& edit, int column, int row);

// The same for the cell one step (dx, dy) from a clicked real cell; a row
// beyond the map holds nothing.
void clearDoubleAt(LevelEdit& edit, MapCell clicked, int dx, int dy);

}  // namespace tessel
