#pragma once
// What a tool that edits many cells changed (a rectangle, a room, a fill, a
// cut or a paste): the single edits it is made of, summed. Each real cell
// keeps the code it held before the first of them; the flags are those of
// any of them. The tools only fill it in; showCombinedChange draws it.
#include <array>
#include <bitset>

#include "edit/level_change.h"
#include "map/level.h"
#include "map/map_grid.h"

namespace tessel {

class CombinedChange {
public:
    void add(const LevelChange& change);

    // Whether any real cell now holds another code than before the tool.
    bool changedCells(const MapGrid& grid) const;
    // The code real cell (column 1..32, row 0..29) held before the tool.
    CellCode codeBefore(const MapGrid& grid, int column, int row) const;

    bool markerBForgotten = false;
    bool bell = false;  // one cell or more was refused

private:
    static std::size_t index(MapCell cell) { return static_cast<std::size_t>(cell.row * MapColumns + cell.column - 1); }
    std::bitset<MapColumns * MapRows> noted_;
    std::array<CellCode, MapColumns * MapRows> before_{};
};

}  // namespace tessel
