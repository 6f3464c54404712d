#include "edit/double_piece.h"

#include "map/map_grid.h"

namespace tessel {

void removeDouble(LevelEdit& edit, int column, int row) {
    if (column < 0 || column > MapColumns + 1 || row < 0 || row >= MapRows) return;
    const int half = edit(column, row);
    if (!isDoubleHalf(half)) return;
    const int partnerColumn = column + (isLeftHalf(half) ? 1 : -1);
    // The editor keeps both halves together, but a map file may hold a lone
    // half; then the cell beside it is something else and stays as it is.
    const bool whole = edit.grid().holdsPartnerOf(half, partnerColumn, row);
    // Each cell with its ghost copy or the column it copies.
    edit.setCellWithGhost(column, row, 0);
    if (whole) edit.setCellWithGhost(partnerColumn, row, 0);
}

void clearDoubleAt(LevelEdit& edit, MapCell clicked, int dx, int dy) {
    const int column = clicked.column + dx;  // 0..33
    const int row = clicked.row + dy;
    if (row < 0 || row >= MapRows) return;
    if (isDoubleHalf(edit(column, row))) removeDouble(edit, column, row);
}

}  // namespace tessel
