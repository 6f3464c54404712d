#pragma once

namespace tessel {

// Removes the two-cell object with a half in array cell (column, row), whose
// view position (-1..18, -1..10) may lie outside the view.
void removeDouble(int column, int row, int viewColumn, int viewRow);

// Removes a two-cell object with a half one step (dx, dy) from the clicked cell.
void clearDoubleAt(int dx, int dy, int viewColumn, int viewRow, int wrapShift);

}  // namespace tessel
