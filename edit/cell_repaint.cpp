#include "edit/cell_repaint.h"

#include <bitset>

#include "map/map_view.h"
#include "map/view_origin.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "ui/level_number_box.h"

namespace tessel {

namespace {

// The squares of the view, 18 x 10.
using ViewSquares = std::bitset<ViewColumns * ViewRows>;

std::size_t squareIndex(int viewColumn, int viewRow) {
    return static_cast<std::size_t>(viewRow * ViewColumns + viewColumn);
}

// The view column (0..31, in view when below 18) that shows real array column
// `column`: the view wraps every 32 columns.
int viewColumnOf(ViewOriginState origin, int column) {
    return ((column - 1 - origin.column) % MapColumns + MapColumns) % MapColumns;
}

void markSquare(ViewSquares& squares, int viewColumn, int viewRow) {
    if (inView(viewColumn, viewRow)) squares.set(squareIndex(viewColumn, viewRow));
}

// The squares whose picture the edit changed: a cell whose code changed, and
// the cell above one that held or holds a double piece's half (its upper image).
ViewSquares changedSquares(const Level& level, ViewOriginState origin, const LevelChange& change) {
    ViewSquares squares;
    for (const LevelChange::Cell& cell : change.cells()) {
        const CellCode now = level.grid(cell.cell.column, cell.cell.row);
        if (now == cell.before) continue;
        const int vc = viewColumnOf(origin, cell.cell.column), vr = cell.cell.row - origin.row;
        markSquare(squares, vc, vr);
        if (isDoubleHalf(now) || isDoubleHalf(cell.before)) markSquare(squares, vc, vr - 1);
    }
    return squares;
}

// The second picture of a -8 covers its own square and the squares to its
// left, above and above-left; so a square lies under an overhang when its
// own, its right, its lower or its lower-right neighbour holds -8 (only cells
// in view draw their pictures).
bool underOverhang(const Level& level, ViewOriginState origin, const LevelChange& change, int viewColumn, int viewRow) {
    for (int dy = 0; dy <= 1; ++dy)
        for (int dx = 0; dx <= 1; ++dx) {
            const int vc = viewColumn + dx, vr = viewRow + dy;
            if (!inView(vc, vr)) continue;
            const ArrayCell cell = viewCellToMapCell(origin, vc, vr);
            if (level.grid(cell.column, cell.row) == -8 || change.codeBefore(level.grid, cell.column, cell.row) == -8)
                return true;
        }
    return false;
}

// A square as the full redraw leaves it: black, its own picture, and the
// upper image of a half in the cell below (the spare row 30 below row 29).
void repaintSquare(const ImageBanks& banks, const MapGrid& grid, ViewOriginState origin, int viewColumn, int viewRow) {
    const int x = cellX(viewColumn), y = cellY(viewRow);
    fillBox(x, y, x + 15, y + 15, 0);
    const ArrayCell cell = viewCellToMapCell(origin, viewColumn, viewRow);
    drawCellPicture(banks, grid(cell.column, cell.row), x, y, false, true);
    drawCellPicture(banks, grid(cell.column, cell.row + 1), x, y + 17, true, false);
}

}  // namespace

void showLevelChange(const ImageBanks& banks, const Level& level, ViewOriginState origin, const LevelChange& change) {
    if (change.bell) beep();
    if (change.markerBForgotten) {
        rewriteLevelNumber(banks, level, 2);
        rewriteLevelNumber(banks, level, 3);
        setMapViewClip();
    }
    const ViewSquares squares = changedSquares(level, origin, change);
    for (int vr = 0; vr < ViewRows; ++vr)
        for (int vc = 0; vc < ViewColumns; ++vc)
            if (squares[squareIndex(vc, vr)] && underOverhang(level, origin, change, vc, vr)) {
                drawMapViewNow(banks, level, origin);
                return;
            }
    for (int vr = 0; vr < ViewRows; ++vr)
        for (int vc = 0; vc < ViewColumns; ++vc)
            if (squares[squareIndex(vc, vr)]) repaintSquare(banks, level.grid, origin, vc, vr);
}

void showCombinedChange(const ImageBanks& banks, const Level& level, ViewOriginState origin,
                        const CombinedChange& change) {
    if (change.bell) beep();
    if (change.markerBForgotten) {
        rewriteLevelNumber(banks, level, 2);
        rewriteLevelNumber(banks, level, 3);
        setMapViewClip();
    }
    if (change.changedCells(level.grid)) drawMapViewNow(banks, level, origin);
}

}  // namespace tessel
