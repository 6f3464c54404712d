/*
 * Records a cell's old code just before LevelEdit overwrites it, so codeBefore can still answer
 * for the level as it was.
 */
#include "edit/level_change.h"

#include "platform/error_codes.h"
#include "platform/service_error.h"

namespace tessel {

void LevelChange::noteWrite(const MapGrid& grid, int column, int row) {
    // A ghost and the column it stands for share one entry, whichever is written first.
    const MapCell cell{realColumn(column), row};
    for (std::size_t i = 0; i < count_; ++i)
        if (cells_[i].cell == cell) return;
    // Tested after the search for a repeat, so rewriting a noted cell never raises, even with 32
    // held.
    if (count_ == Capacity) raiseError(error::IllegalFunctionCall, "one edit wrote more cells than any rule writes");
    cells_[count_++] = Cell{cell, grid(cell.column, cell.row)};
}

CellCode LevelChange::codeBefore(const MapGrid& grid, int column, int row) const {
    for (std::size_t i = 0; i < count_; ++i)
        if (cells_[i].cell == MapCell{column, row}) return cells_[i].before;
    return grid(column, row);
}

void LevelEdit::set(int column, int row, CellCode code) {
    change_.noteWrite(level_.grid, column, row);
    level_.grid(column, row) = code;
}

void LevelEdit::setCellWithGhost(int column, int row, CellCode code, CellCode ghostCode) {
    change_.noteWrite(level_.grid, column, row);
    level_.grid.setCellWithGhost(column, row, code, ghostCode);
}

}  // namespace tessel
