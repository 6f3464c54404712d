#pragma once
// A rectangle of cell codes lifted out of a level, as copy and cut keep it and
// paste puts it back: at most 32 columns (the map's width) by 30 rows, row by
// row. Columns are taken modulo 32, so a block may come from across the seam.
#include <vector>

#include "map/level.h"
#include "map/map_grid.h"

namespace tessel {

constexpr int BlockColumnsMost = MapColumns;
constexpr int BlockRowsMost = MapRows;

struct LevelBlock {
    int columns = 0;
    int rows = 0;
    std::vector<CellCode> codes;  // columns * rows, row by row

    CellCode at(int column, int row) const { return codes[static_cast<std::size_t>(row * columns + column)]; }
    bool operator==(const LevelBlock&) const = default;
};

// A rectangle of map cells: the top-left real cell, then its size. Columns
// run on from the top-left one modulo 32; rows stop at row 29.
struct MapRect {
    int column = 1;   // real array column 1..32
    int row = 0;      // 0..29
    int columns = 1;  // 1..32
    int rows = 1;     // 1..30 - row
    bool operator==(const MapRect&) const = default;
};

// The real array column `steps` columns right of real column `column`.
constexpr int columnAfter(int column, int steps) { return realColumn(column + steps); }

// The codes of the rectangle's cells.
LevelBlock copyBlock(const Level& level, const MapRect& rect);

}  // namespace tessel
