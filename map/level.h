#pragma once
// The level that the editor edits, as one value: the grid with its ghost
// columns and spare row, the two unique markers, the four level numbers and
// the two level texts. The view origin is not part of it: it belongs to the
// view. About 2 KB, so the history keeps many of them cheaply.
#include <array>
#include <cstdint>
#include <string>

#include "map/map_grid.h"

namespace tessel {

// (array column, row) of the one cell holding a marker code, or (-1, -1).
struct CellPosition {
    std::int16_t column = -1;
    std::int16_t row = -1;
    bool operator==(const CellPosition&) const = default;
    bool present() const { return column >= 0; }
};

// The four level numbers, addressed [1]..[4] as the level designers know them.
class LevelNumberSet {
public:
    std::int16_t& operator[](int number);  // 1..4; raises error 9 otherwise
    std::int16_t operator[](int number) const;
    bool operator==(const LevelNumberSet&) const = default;

private:
    std::array<std::int16_t, 4> values_{0, 0, 0, 59};
};

// A value-initialised Level is what start-up and "NEW MAP" make: grid all 0,
// no markers, numbers 0, 0, 0, 59 and empty texts.
struct Level {
    MapGrid grid;
    CellPosition markerA;  // codes -1, -2, -3, -4
    CellPosition markerB;  // codes 2, -8
    LevelNumberSet levelNumbers;
    std::string firstText;
    std::string secondText;
    bool operator==(const Level&) const = default;
};

}  // namespace tessel
