#pragma once
// The whole level as one value: the grid with its ghost columns and spare
// row, both markers, the four level numbers and both texts. The view origin
// is not part of it: it belongs to the view, not to the level. About 2 KB, so
// keeping many of them is cheap.
#include <string>

#include "map/level.h"
#include "map/map_grid.h"

namespace tessel {

struct LevelSnapshot {
    MapGridArray grid;
    CellPosition markerA;
    CellPosition markerB;
    LevelNumberSet numbers;
    std::string firstText;
    std::string secondText;
    bool operator==(const LevelSnapshot&) const = default;
};

// The level as it stands.
LevelSnapshot takeLevelSnapshot();

// Puts the level back as it was when the snapshot was taken (nothing is drawn).
void restoreLevelSnapshot(const LevelSnapshot& snapshot);

}  // namespace tessel
