#pragma once
// Forgetting the unique markers when an edit overwrites their cell, so that
// MarkerA and MarkerB always name a cell that holds their code.
#include "edit/level_change.h"

namespace tessel {

// No marker B any more: level numbers 2 and 3, which belong to it, become 0.
void forgetMarkerB(LevelEdit& edit);

// Forgets whichever marker names real array cell (column, row).
void forgetMarkersAt(LevelEdit& edit, int column, int row);

}  // namespace tessel
