#include "edit/wall_join.h"

#include "edit/wall_pieces.h"
#include "map/map_grid.h"

namespace tessel {

namespace {

// The one rule behind all four joins: the neighbour one step (dx, dy) from the
// painted cell gains the arm that points back at it, if it is a wall of the
// style that lacks that arm.
void joinNeighbour(LevelEdit& edit, int style, MapCell painted, int dx, int dy, int armBack) {
    const int column = painted.column + dx;  // 0..33
    const int row = painted.row + dy;
    if (row < 0 || row >= MapRows) return;
    // Read through the column a ghost stands for, as the painted cell's mask was.
    const int oldMask = joinMask(style, edit(realColumn(column), row));
    if (oldMask < 0 || (oldMask & armBack) != 0) return;
    // A ghost neighbour writes the column it copies, and the other way round.
    edit.setCellWithGhost(column, row, static_cast<CellCode>(wallPiece(style, oldMask | armBack)));
}

}  // namespace

void joinWallUp(LevelEdit& edit, int style, MapCell painted) { joinNeighbour(edit, style, painted, 0, -1, ArmDown); }
void joinWallDown(LevelEdit& edit, int style, MapCell painted) { joinNeighbour(edit, style, painted, 0, 1, ArmUp); }
void joinWallLeft(LevelEdit& edit, int style, MapCell painted) { joinNeighbour(edit, style, painted, -1, 0, ArmRight); }
void joinWallRight(LevelEdit& edit, int style, MapCell painted) { joinNeighbour(edit, style, painted, 1, 0, ArmLeft); }

}  // namespace tessel
