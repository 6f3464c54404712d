#pragma once
// Which part of the map the 18 x 10 view shows, and how a view cell becomes
// an array cell. The view wraps every 32 columns, so origins 32 apart show the
// same picture; scrolling keeps the column in -17..31 and the row in 0..20.
#include <cstdint>

namespace tessel {

// Made, it is the map's top-left corner, where start-up, "NEW MAP" and
// "OPEN MAP" put the view.
struct ViewOriginState {
    std::int16_t column = 0;
    std::int16_t row = 0;
};

constexpr int ViewColumns = 18;
constexpr int ViewRows = 10;

// -32 when s is above 31, +32 when it is below 0, else 0.
constexpr int wrapShift(int s) { return s > 31 ? -32 : s < 0 ? 32 : 0; }

struct ArrayCell {
    int column;     // 1..32
    int row;        // 0..29
    int wrapShift;  // the correction applied to the origin's column + viewColumn
};

ArrayCell viewCellToMapCell(ViewOriginState origin, int viewColumn, int viewRow);

// Screen position of a view cell's picture (its 16 x 16 square's top left).
constexpr int cellX(int viewColumn) { return 8 + 17 * viewColumn; }
constexpr int cellY(int viewRow) { return 28 + 17 * viewRow; }

// Whether a view cell is one of the 18 x 10 cells on screen.
constexpr bool inView(int viewColumn, int viewRow) {
    return viewColumn >= 0 && viewColumn < ViewColumns && viewRow >= 0 && viewRow < ViewRows;
}

}  // namespace tessel
