#pragma once
// What one edit of a level changed, for whoever shows it: the real cells it
// wrote, each with the code it held before the edit; whether marker B was
// forgotten (level numbers 2 and 3 then became 0); whether the edit was
// refused with the bell. The rules only fill it in; edit/cell_repaint draws it.
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "map/level.h"
#include "map/map_grid.h"

namespace tessel {

// A cell of the map: real array column 1..32 (map column + 1) and row 0..29.
struct MapCell {
    int column = 1;
    int row = 0;
    bool operator==(const MapCell&) const = default;
};

class LevelChange {
public:
    struct Cell {
        MapCell cell;
        CellCode before;
    };

    // The real cell that array cell (column 0..33, row) stands for is about to
    // be written: its code now is kept, the first time only.
    void noteWrite(const MapGrid& grid, int column, int row);

    std::span<const Cell> cells() const { return {cells_.data(), count_}; }
    // The code a real cell held before the edit.
    CellCode codeBefore(const MapGrid& grid, int column, int row) const;

    bool markerBForgotten = false;
    bool bell = false;
    // Why the edit was refused, in the editor's font, when the bell rings.
    std::string refusal;

private:
    // More than any one edit writes: a double piece placed where four
    // others stood beside, above and below it is sixteen cells.
    static constexpr std::size_t Capacity = 32;
    std::array<Cell, Capacity> cells_{};
    std::size_t count_ = 0;
};

// A level being edited: every write goes through here, so that the change
// knows each cell it touched.
class LevelEdit {
public:
    explicit LevelEdit(Level& level) : level_(level) {}

    Level& level() { return level_; }
    const MapGrid& grid() const { return level_.grid; }
    CellCode operator()(int column, int row) const { return level_.grid(column, row); }

    // Writes one array cell (a ghost column alone, too).
    void set(int column, int row, CellCode code);
    // Writes a cell given by any array column, and its ghost copy when it has one.
    void setCellWithGhost(int column, int row, CellCode code, CellCode ghostCode);
    void setCellWithGhost(int column, int row, CellCode code) { setCellWithGhost(column, row, code, code); }

    LevelChange& change() { return change_; }
    LevelChange takeChange() { return change_; }

private:
    Level& level_;
    LevelChange change_;
};

}  // namespace tessel
