#include "edit/cell_repaint.h"

#include <bitset>

#include "map/editor_level.h"
#include "map/map_view.h"
#include "map/view_origin.h"
#include "platform/screen.h"

namespace tessel {

namespace {

// Squares that touch the view, view cells -1..18 by -1..10, offset by one.
constexpr int TrackedColumns = ViewColumns + 2;
constexpr int TrackedRows = ViewRows + 2;
std::bitset<TrackedColumns * TrackedRows> blanked;
MapGrid gridBefore;

bool touchesView(int viewColumn, int viewRow) {
    return viewColumn >= -1 && viewColumn <= ViewColumns && viewRow >= -1 && viewRow <= ViewRows;
}

std::size_t trackedIndex(int viewColumn, int viewRow) {
    return static_cast<std::size_t>((viewRow + 1) * TrackedColumns + viewColumn + 1);
}

bool holdsOverhang(const MapGrid& grid, int viewColumn, int viewRow) {
    if (!inView(viewColumn, viewRow)) return false;  // only cells in view draw their pictures
    const ArrayCell cell = viewCellToMapCell(viewColumn, viewRow);
    return grid(cell.column, cell.row) == -8;
}

// The second picture of a -8 covers its own square and the squares to its
// left, above and above-left; so a square lies under an overhang when its
// own, its right, its lower or its lower-right neighbour holds -8.
bool underOverhang(int viewColumn, int viewRow) {
    for (int dy = 0; dy <= 1; ++dy)
        for (int dx = 0; dx <= 1; ++dx)
            if (holdsOverhang(gridBefore, viewColumn + dx, viewRow + dy) ||
                holdsOverhang(editorLevel().grid, viewColumn + dx, viewRow + dy))
                return true;
    return false;
}

}  // namespace

void beginRepaints() {
    blanked.reset();
    gridBefore = editorLevel().grid;
}

void finishRepaints() {
    for (int vr = -1; vr <= ViewRows; ++vr)
        for (int vc = -1; vc <= ViewColumns; ++vc)
            if (blanked[trackedIndex(vc, vr)] && underOverhang(vc, vr)) {
                drawMapViewNow(editorLevel());
                blanked.reset();
                return;
            }
    blanked.reset();
}

void blankSquare(int viewColumn, int viewRow) {
    if (!touchesView(viewColumn, viewRow)) return;
    blanked.set(trackedIndex(viewColumn, viewRow));
    const int x = cellX(viewColumn), y = cellY(viewRow);
    fillBox(x, y, x + 15, y + 15, 0);
}

void putCellPicture(int viewColumn, int viewRow, int code) {
    if (!inView(viewColumn, viewRow)) return;
    drawCellPicture(code, cellX(viewColumn), cellY(viewRow), viewRow >= 1, true);
}

void putUpperImage(int viewColumn, int viewRow, int code) {
    if (viewColumn < 0 || viewColumn >= ViewColumns || viewRow < 1 || viewRow > ViewRows) return;
    drawCellPicture(code, cellX(viewColumn), cellY(viewRow), true, false);
}

void putUpperFromBelow(int viewColumn, int viewRow, int column, int row) {
    if (!inView(viewColumn, viewRow) || row + 1 >= GridRows) return;
    putUpperImage(viewColumn, viewRow + 1, editorLevel().grid(realColumn(column), row + 1));
}

}  // namespace tessel
