#include "edit/wall_join.h"

#include "edit/cell_repaint.h"
#include "edit/wall_pieces.h"
#include "map/editor_level.h"
#include "map/map_grid.h"
#include "map/view_origin.h"
#include "ui/toolbar_state.h"

namespace tessel {

namespace {

// The one rule behind all four joins: the neighbour one step (dx, dy) from the
// painted cell gains the arm that points back at it, if it is a wall of the
// current style that lacks that arm.
void joinNeighbour(int viewColumn, int viewRow, int shift, int dx, int dy, int armBack) {
    const int column = ViewOrigin.column + viewColumn + shift + 1 + dx;  // 0..33
    const int row = ViewOrigin.row + viewRow + dy;
    if (row < 0 || row >= MapRows) return;
    // Read through the column a ghost stands for, as the painted cell's mask was.
    const int oldMask = joinMask(WallStyle, editorLevel().grid(realColumn(column), row));
    if (oldMask < 0 || (oldMask & armBack) != 0) return;
    const int code = wallPiece(WallStyle, oldMask | armBack);
    // A ghost neighbour writes the column it copies, and the other way round.
    editorLevel().grid.setCellWithGhost(column, row, static_cast<CellCode>(code));

    const int nvc = viewColumn + dx, nvr = viewRow + dy;
    if (!inView(nvc, nvr)) return;
    blankSquare(nvc, nvr);
    putCellPicture(nvc, nvr, code);
    putUpperFromBelow(nvc, nvr, column, row);
}

}  // namespace

void joinWallUp(int viewColumn, int viewRow, int shift) { joinNeighbour(viewColumn, viewRow, shift, 0, -1, ArmDown); }
void joinWallDown(int viewColumn, int viewRow, int shift) { joinNeighbour(viewColumn, viewRow, shift, 0, 1, ArmUp); }
void joinWallLeft(int viewColumn, int viewRow, int shift) { joinNeighbour(viewColumn, viewRow, shift, -1, 0, ArmRight); }
void joinWallRight(int viewColumn, int viewRow, int shift) { joinNeighbour(viewColumn, viewRow, shift, 1, 0, ArmLeft); }

}  // namespace tessel
