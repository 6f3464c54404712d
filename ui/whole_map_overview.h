#pragma once
// The overview of the whole level: all 32 x 30 map cells at once on a panel
// over the map view, each cell 4 x 4 pixels (every fourth pixel of its
// 16 x 16 picture), with the 18 x 10 view marked by a frame (in two open
// parts when the view runs across the seam). A left click on a cell moves
// the view so that the cell is in its middle (column 9, row 5 of the view,
// as near as rows 0..20 allow) and goes back to editing; M, Escape, the
// right button or a click beside the map close it. The map view is drawn
// again afterwards.
#include <optional>

#include "map/level.h"
#include "map/view_origin.h"
#include "sheet/image_banks.h"

namespace tessel {

constexpr int OverviewCellSide = 4;
constexpr int OverviewLeft = (320 - 32 * OverviewCellSide) / 2;  // 96
constexpr int OverviewTop = 52;

struct OverviewCell {
    int column;  // 0..31
    int row;     // 0..29
};

// The map cell shown at screen pixel (x, y), if any.
std::optional<OverviewCell> overviewCellAt(int x, int y);

// The view origin that a click on the cell gives.
ViewOriginState viewOriginCentredOn(OverviewCell cell);

// Draws the overview of the level on the drawing page (over the map view).
void drawWholeMapOverview(const ImageBanks& banks, const Level& level, ViewOriginState origin);

// Runs the overview until a cell is clicked or it is closed.
void runWholeMapOverview(const ImageBanks& banks, const Level& level, ViewOriginState& origin);

}  // namespace tessel
