#include "map/map_grid.h"

#include <string>

#include "platform/error_codes.h"
#include "platform/service_error.h"

namespace tessel {

MapGridArray MapGrid;

namespace {

bool inGrid(int column, int row) { return column >= 0 && column < GridColumns && row >= 0 && row < GridRows; }

[[noreturn]] void outOfGrid(int column, int row) {
    raiseError(error::SubscriptOutOfRange, "map cell (" + std::to_string(column) + "," + std::to_string(row) + ")");
}

}  // namespace

CellCode& MapGridArray::operator()(int column, int row) {
    if (!inGrid(column, row)) outOfGrid(column, row);
    return cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

CellCode MapGridArray::operator()(int column, int row) const {
    if (!inGrid(column, row)) outOfGrid(column, row);
    return cells_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

void MapGridArray::clear() {
    for (auto& column : cells_) column.fill(0);
}

bool holdsPartnerOf(int half, int column, int row) {
    return MapGrid(realColumn(column), row) == partnerHalf(half);
}

void setCellWithGhost(int column, int row, CellCode code, CellCode ghostCode) {
    const int real = realColumn(column);
    MapGrid(real, row) = code;
    const int ghost = ghostColumnOf(real);
    if (ghost >= 0) MapGrid(ghost, row) = ghostCode;
}

}  // namespace tessel
