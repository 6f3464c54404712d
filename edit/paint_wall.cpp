#include "edit/paint_wall.h"

#include "edit/cell_repaint.h"
#include "edit/markers.h"
#include "edit/wall_join.h"
#include "edit/wall_pieces.h"
#include "map/editor_level.h"
#include "map/map_grid.h"
#include "map/view_origin.h"
#include "ui/toolbar_state.h"

namespace tessel {

namespace {

// A ghost neighbour is read through the column it stands for: a map file may
// hold a phantom wall in the ghost of marker B's cell (see FIDELITY.md, "the
// ghost at marker B"), and joining it would write the wall over marker B's cell.
bool wallAt(int column, int row) { return isCurrentStyleWall(WallStyle, editorLevel().grid(realColumn(column), row)); }

int maskFromNeighbours(int column, int row) {
    int mask = 0;
    if (row >= 1 && wallAt(column, row - 1)) mask |= ArmUp;
    if (row <= MapRows - 2 && wallAt(column, row + 1)) mask |= ArmDown;
    if (wallAt(column - 1, row)) mask |= ArmLeft;   // column 32 beside column 1
    if (wallAt(column + 1, row)) mask |= ArmRight;  // column 1 beside column 32
    return mask;
}

// The painted cell held a double-piece half: its partner goes too, and both
// upper images come off the row above. The painted square is blank already.
void removePaintedDouble(int viewColumn, int viewRow, int column, int row, int half) {
    const int step = isLeftHalf(half) ? 1 : -1;
    const int partnerViewColumn = viewColumn + step;
    // A lone half from a map file leaves the cell beside it alone.
    const bool whole = editorLevel().grid.holdsPartnerOf(half, column + step, row);
    if (whole && inView(partnerViewColumn, viewRow)) {
        blankSquare(partnerViewColumn, viewRow);
        putUpperImage(partnerViewColumn, viewRow, partnerHalf(half));
    }
    putUpperImage(viewColumn, viewRow, half);
    if (whole) editorLevel().grid.setCellWithGhost(column + step, row, 0);
}

}  // namespace

void paintWall(int viewColumn, int viewRow) {
    if (!isWallStyle(WallStyle)) return;  // the toolbar only ever sets 0, 15 or 30
    if (!inView(viewColumn, viewRow)) return;  // the spare row and the ghosts are never clicked
    beginRepaints();
    blankSquare(viewColumn, viewRow);
    const ArrayCell cell = viewCellToMapCell(viewColumn, viewRow);
    forgetMarkersAt(cell.column, cell.row);

    const int mask = maskFromNeighbours(cell.column, cell.row);
    const int old = editorLevel().grid(cell.column, cell.row);
    if (isDoubleHalf(old)) removePaintedDouble(viewColumn, viewRow, cell.column, cell.row, old);

    const int code = wallPiece(WallStyle, mask);
    editorLevel().grid.setCellWithGhost(cell.column, cell.row, static_cast<CellCode>(code));
    putCellPicture(viewColumn, viewRow, code);

    if (mask & ArmUp) joinWallUp(viewColumn, viewRow, cell.wrapShift);
    if (mask & ArmLeft) joinWallLeft(viewColumn, viewRow, cell.wrapShift);
    if (mask & ArmRight) joinWallRight(viewColumn, viewRow, cell.wrapShift);
    if (mask & ArmDown) joinWallDown(viewColumn, viewRow, cell.wrapShift);

    putUpperFromBelow(viewColumn, viewRow, cell.column, cell.row);
    finishRepaints();
}

}  // namespace tessel
