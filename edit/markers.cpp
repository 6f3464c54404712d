/*
 * Drops a marker's stored position but leaves the grid alone, so the caller must overwrite the
 * cell itself.
 */
#include "edit/markers.h"

#include "map/level.h"

namespace tessel {

void forgetMarkerB(LevelEdit& edit) {
    Level& level = edit.level();
    level.markerB = {};
    level.levelNumbers[2] = 0;
    level.levelNumbers[3] = 0;
    edit.change().markerBForgotten = true;
}

void forgetMarkersAt(LevelEdit& edit, int column, int row) {
    Level& level = edit.level();
    const CellPosition cell{static_cast<std::int16_t>(column), static_cast<std::int16_t>(row)};
    if (level.markerA == cell) level.markerA = {};
    // Goes through forgetMarkerB so that the level numbers are reset and the change is flagged for
    // display.
    if (level.markerB == cell) forgetMarkerB(edit);
}

}  // namespace tessel
