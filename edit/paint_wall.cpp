#include "edit/paint_wall.h"

#include "edit/markers.h"
#include "edit/wall_join.h"
#include "edit/wall_pieces.h"
#include "map/map_grid.h"

namespace tessel {

namespace {

// A ghost neighbour is read through the column it stands for: a map file may
// hold a phantom wall in the ghost of marker B's cell (see FIDELITY.md, "the
// ghost at marker B"), and joining it would write the wall over marker B's cell.
bool wallAt(const MapGrid& grid, int style, int column, int row) {
    return isCurrentStyleWall(style, grid(realColumn(column), row));
}

int maskFromNeighbours(const MapGrid& grid, int style, MapCell cell) {
    const int column = cell.column, row = cell.row;
    int mask = 0;
    if (row >= 1 && wallAt(grid, style, column, row - 1)) mask |= ArmUp;
    if (row <= MapRows - 2 && wallAt(grid, style, column, row + 1)) mask |= ArmDown;
    if (wallAt(grid, style, column - 1, row)) mask |= ArmLeft;   // column 32 beside column 1
    if (wallAt(grid, style, column + 1, row)) mask |= ArmRight;  // column 1 beside column 32
    return mask;
}

}  // namespace

LevelChange paintWall(Level& level, MapCell cell, int style) {
    if (!isWallStyle(style)) return {};  // the toolbar only ever sets 0, 15 or 30
    LevelEdit edit(level);
    forgetMarkersAt(edit, cell.column, cell.row);

    const int mask = maskFromNeighbours(edit.grid(), style, cell);
    const int old = edit(cell.column, cell.row);
    // The painted cell held a double piece's half: its partner goes too (a lone
    // half from a map file leaves the cell beside it alone).
    if (isDoubleHalf(old)) {
        const int partnerColumn = cell.column + (isLeftHalf(old) ? 1 : -1);
        if (edit.grid().holdsPartnerOf(old, partnerColumn, cell.row)) edit.setCellWithGhost(partnerColumn, cell.row, 0);
    }
    edit.setCellWithGhost(cell.column, cell.row, static_cast<CellCode>(wallPiece(style, mask)));

    if (mask & ArmUp) joinWallUp(edit, style, cell);
    if (mask & ArmLeft) joinWallLeft(edit, style, cell);
    if (mask & ArmRight) joinWallRight(edit, style, cell);
    if (mask & ArmDown) joinWallDown(edit, style, cell);
    return edit.takeChange();
}

}  // namespace tessel
