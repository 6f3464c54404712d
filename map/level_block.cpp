/*
 * Lifts a rectangle of codes out of the grid, row by row, wrapping its columns but not its rows.
 */
#include "map/level_block.h"

namespace tessel {

LevelBlock copyBlock(const Level& level, const MapRect& rect) {
    LevelBlock block{rect.columns, rect.rows, {}};
    block.codes.reserve(static_cast<std::size_t>(rect.columns * rect.rows));
    // Three columns from column 31 read 31, 32 and 1.
    for (int r = 0; r < rect.rows; ++r)
        for (int c = 0; c < rect.columns; ++c)
            block.codes.push_back(level.grid(columnAfter(rect.column, c), rect.row + r));
    return block;
}

}  // namespace tessel
