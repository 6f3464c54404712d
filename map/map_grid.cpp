/*
 * Checks the bounds of each cell access and raises an error before the array is touched. Access by
 * subscript reaches one cell only; setCellWithGhost also updates the copy in the ghost column.
 */
#include "map/map_grid.h"

#include <string>

#include "platform/error_codes.h"
#include "platform/service_error.h"

namespace tessel {

namespace {

bool inGrid(int column, int row) { return column >= 0 && column < GridColumns && row >= 0 && row < GridRows; }

[[noreturn]] void outOfGrid(int column, int row) {
    raiseError(error::SubscriptOutOfRange, "map cell (" + std::to_string(column) + "," + std::to_string(row) + ")");
}

}  // namespace

CellCode& MapGrid::operator()(int column, int row) {
    if (!inGrid(column, row)) outOfGrid(column, row);
    return cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

CellCode MapGrid::operator()(int column, int row) const {
    if (!inGrid(column, row)) outOfGrid(column, row);
    return cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

void MapGrid::clear() {
    for (auto& column : cells_) column.fill(0);
}

// The half must belong to a double piece: for other codes partnerHalf gives 0, which would match
// an empty cell.
bool MapGrid::holdsPartnerOf(int half, int column, int row) const {
    return (*this)(realColumn(column), row) == partnerHalf(half);
}

void MapGrid::setCellWithGhost(int column, int row, CellCode code, CellCode ghostCode) {
    const int real = realColumn(column);
    (*this)(real, row) = code;
    // Column 33 writes real column 1, then ghost 33; column 5 has no ghost, so ghostCode goes
    // unused.
    const int ghost = ghostColumnOf(real);
    if (ghost >= 0) (*this)(ghost, row) = ghostCode;
}

}  // namespace tessel
