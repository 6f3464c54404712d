/*
 * Sums single edits by keeping the first code noted for each real cell, then compares those codes
 * with the grid as it stands when asked.
 */
#include "edit/combined_change.h"

namespace tessel {

void CombinedChange::add(const LevelChange& change) {
    for (const LevelChange::Cell& cell : change.cells()) {
        const std::size_t i = index(cell.cell);
        // A later edit's before code may be the tool's own work, so the first one wins.
        if (noted_[i]) continue;
        noted_.set(i);
        before_[i] = cell.before;
    }
    markerBForgotten = markerBForgotten || change.markerBForgotten;
    bell = bell || change.bell;
}

bool CombinedChange::changedCells(const MapGrid& grid) const {
    for (int row = 0; row < MapRows; ++row)
        for (int column = 1; column <= MapColumns; ++column) {
            const std::size_t i = index({column, row});
            // A cell changed and then put back to its old code does not count.
            if (noted_[i] && before_[i] != grid(column, row)) return true;
        }
    return false;
}

CellCode CombinedChange::codeBefore(const MapGrid& grid, int column, int row) const {
    const std::size_t i = index({column, row});
    return noted_[i] ? before_[i] : grid(column, row);
}

}  // namespace tessel
