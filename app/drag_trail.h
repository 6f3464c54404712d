#pragma once
// A held button moved quickly jumps several cells between two passes of the
// main loop. So that a drag leaves no gaps, each pass edits every view cell
// on the straight line from the previous pass's cell, as if the pointer had
// stopped on each.
#include <functional>
#include <vector>

#include "edit/level_change.h"
#include "map/level.h"
#include "map/view_origin.h"
#include "sheet/image_banks.h"
#include "ui/toolbar_state.h"

namespace tessel {

struct ViewCell {
    int column = 0;
    int row = 0;
    bool operator==(const ViewCell&) const = default;
};

// The cells of Bresenham's line from `from` to `to`, in order, without `from`
// (the previous pass already edited it); just `to` when the two are equal.
std::vector<ViewCell> viewCellsAfter(ViewCell from, ViewCell to);

// What one button's drag left behind on the last pass.
struct DragTrail {
    bool held = false;       // the button edited a cell on the last pass
    ViewCell last;           // that cell
    ViewOriginState origin;  // the view origin it was edited at
};

// What a button does to one cell: a rule of the level in map coordinates.
using CellRule = std::function<LevelChange(Level& level, MapCell cell)>;

// The two buttons' rules: the left places the piece selected on the toolbar,
// the right paints a wall of the current style (as the toolbar stands when
// the rule is applied).
CellRule placeSelectedPiece(const ToolbarState& toolbar);
CellRule paintCurrentWall(const ToolbarState& toolbar);

// One view cell edited as a pass of the main loop edits it: the rule applied
// to the map cell the view at `origin` shows there, and the change shown.
// Cells outside the 18 x 10 view are never clicked and do nothing.
void editViewCell(const ImageBanks& banks, ViewCell at, Level& level, ViewOriginState origin, const CellRule& rule);

// One pass with the button held over view cell `at`: applies the rule to the
// map cell of every view cell since the trail's last one, or only `at` when
// the drag has just begun or the view has scrolled since (a line across a
// moved view would join unrelated cells), and shows each change as it is made.
void dragTo(const ImageBanks& banks, DragTrail& trail, ViewCell at, Level& level, ViewOriginState origin,
            const CellRule& rule);

// The button was released or left the map view: the next press starts afresh.
inline void endDrag(DragTrail& trail) { trail.held = false; }

}  // namespace tessel
