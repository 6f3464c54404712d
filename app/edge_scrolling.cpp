#include "app/edge_scrolling.h"

#include <algorithm>
#include <cstdint>

#include "map/map_view.h"
#include "map/view_origin.h"
#include "platform/wait_for_input.h"
#include "ui/pointer_state.h"

namespace tessel {

namespace {

struct EdgeStep {
    int column;
    int row;
    int shape;
    int hotX;
    int hotY;
};

// Which edge the pointer touches, by x first; nullptr-like {0,0,-1} when none.
EdgeStep edgeUnder(int x, int y) {
    const bool nearTop = y <= 3;
    const bool nearBottom = y >= 195;
    if (x <= 3) {
        if (nearBottom) return {-1, +1, 6, 0, 15};
        if (nearTop) return {-1, -1, 5, 0, 0};
        return {-1, 0, 3, 0, 5};
    }
    if (x >= 631) {
        if (nearBottom) return {+1, +1, 8, 15, 15};
        if (nearTop) return {+1, -1, 7, 15, 0};
        return {+1, 0, 4, 15, 5};
    }
    if (nearTop) return {0, -1, 1, 5, 0};
    if (nearBottom) return {0, +1, 2, 5, 15};
    return {0, 0, -1, 0, 0};
}

}  // namespace

void restoreCrosshair(PointerState& pointer) {
    if (pointer.customCursor == 1 && pointer.cursorChanged == 1) {
        mouseSetCursor(7, 7, 0);
        pointer.cursorChanged = 0;
    }
}

void scrollViewBy(const ImageBanks& banks, const Level& level, ViewOriginState& origin, int columnStep, int rowStep) {
    // The map repeats every 32 columns, so wrapping the column keeps the
    // picture moving by one column per step.
    int column = origin.column + columnStep;
    if (column < -17) column = 14;
    if (column > 31) column = 0;
    const int row = std::clamp(origin.row + rowStep, 0, 20);
    const bool rowMoved = row != origin.row;
    origin.column = static_cast<std::int16_t>(column);
    origin.row = static_cast<std::int16_t>(row);

    // Sideways the view always moves; up or down only when the row did.
    if (columnStep != 0 || rowMoved) drawMapView(banks, level, origin);
}

void scrollAtEdges(const ImageBanks& banks, PointerState& pointer, const Level& level, ViewOriginState& origin,
                   const MouseReading& mouse) {
    const EdgeStep step = edgeUnder(mouse.x, mouse.y);
    if (step.shape < 0) {
        restoreCrosshair(pointer);
        return;
    }
    pointer.cursorChanged = 1;
    if (pointer.customCursor == 1) mouseSetCursor(step.hotX, step.hotY, step.shape);
    const int rowBefore = origin.row;
    scrollViewBy(banks, level, origin, step.column, step.row);
    // The redraw has waited for the clock, so the next step is due at once:
    // the pointer held still against the edge keeps the view moving at the
    // clock's pace. An edge where nothing moves leaves the loop asleep.
    if (step.column != 0 || origin.row != rowBefore) wakeWithin(0);
}

}  // namespace tessel
