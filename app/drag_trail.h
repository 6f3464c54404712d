#pragma once
// A held button moved quickly jumps several cells between two passes of the
// main loop. So that a drag leaves no gaps, each pass edits every view cell
// on the straight line from the previous pass's cell, as if the pointer had
// stopped on each.
#include <vector>

#include "map/view_origin.h"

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

// The left button's (placing) and the right button's (wall painting) drags.
extern DragTrail LeftDrag;
extern DragTrail RightDrag;

// One pass with the button held over view cell `at`: edits the cells since
// the trail's last cell, or only `at` when the drag has just begun or the view
// has scrolled since (a line across a moved view would join unrelated cells).
void dragTo(DragTrail& trail, ViewCell at, void (*edit)(int viewColumn, int viewRow));

// The button was released or left the map view: the next press starts afresh.
inline void endDrag(DragTrail& trail) { trail.held = false; }

}  // namespace tessel
