#include "edit/double_piece.h"

#include "edit/cell_repaint.h"
#include "map/editor_level.h"
#include "map/map_grid.h"
#include "map/view_origin.h"

namespace tessel {

namespace {

// Clears a cell given by any array column, and its ghost copy or the column it copies.
void clearWithCopies(int column, int row) { editorLevel().grid.setCellWithGhost(column, row, 0); }

}  // namespace

void removeDouble(int column, int row, int viewColumn, int viewRow) {
    if (column < 0 || column > MapColumns + 1 || row < 0 || row >= MapRows) return;
    const int half = editorLevel().grid(column, row);
    if (!isDoubleHalf(half)) return;
    const int step = isLeftHalf(half) ? 1 : -1;
    const int partnerColumn = column + step;
    const int partnerViewColumn = viewColumn + step;
    // The editor keeps both halves together, but a map file may hold a lone
    // half; then the cell beside it is something else and stays as it is.
    const bool whole = editorLevel().grid.holdsPartnerOf(half, partnerColumn, row);

    blankSquare(viewColumn, viewRow);
    if (whole) blankSquare(partnerViewColumn, viewRow);
    putUpperImage(viewColumn, viewRow, half);
    if (whole) putUpperImage(partnerViewColumn, viewRow, partnerHalf(half));

    clearWithCopies(column, row);
    if (whole) clearWithCopies(partnerColumn, row);
}

void clearDoubleAt(int dx, int dy, int viewColumn, int viewRow, int shift) {
    const int column = ViewOrigin.column + viewColumn + shift + 1 + dx;  // 0..33
    const int row = ViewOrigin.row + viewRow + dy;
    if (row < 0 || row >= MapRows) return;
    if (isDoubleHalf(editorLevel().grid(column, row))) removeDouble(column, row, viewColumn + dx, viewRow + dy);
}

}  // namespace tessel
