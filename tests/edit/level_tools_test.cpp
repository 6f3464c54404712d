// The many-cell tools against the clicks they stand for: each case builds a
// small level, runs the tool on one copy and the written-out sequence of
// single clicks on another, and the two must save the same bytes. The
// sequences are spelled out here, so a tool that takes its cells in another
// order, or finds another region, fails.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "edit/level_tools.h"
#include "edit/paint_wall.h"
#include "edit/place_piece.h"
#include "map/level.h"
#include "map/level_block.h"
#include "mapfile/map_file.h"

namespace tessel::testing {
namespace {

// One of piece and style is set and the other stays -1. The replay tests piece >= 0 first, so
// piece 0, which empties a cell, still counts as a left click.
struct Click {
    MapCell cell;
    int piece = -1;  // a left click with this piece, or
    int style = -1;  // a right click with this style
};

// The order of the cells is part of the expectation, since a later click meets what the earlier
// ones wrote, for instance when a marker moves or a double piece lands on half of another.
std::vector<Click> pieceClicks(const std::vector<MapCell>& cells, int piece) {
    std::vector<Click> clicks;
    for (const MapCell& cell : cells) clicks.push_back({cell, piece, -1});
    return clicks;
}
std::vector<Click> wallClicks(const std::vector<MapCell>& cells, int style) {
    std::vector<Click> clicks;
    for (const MapCell& cell : cells) clicks.push_back({cell, -1, style});
    return clicks;
}
// Columns wrap through columnAfter, so row(3, 31, 4) gives columns 31, 32, 1 and 2. The row number
// is used as it is.
std::vector<MapCell> row(int r, int firstColumn, int count) {
    std::vector<MapCell> cells;
    for (int i = 0; i < count; ++i) cells.push_back({columnAfter(firstColumn, i), r});
    return cells;
}
std::vector<MapCell> joined(std::vector<std::vector<MapCell>> parts) {
    std::vector<MapCell> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A room of style-0 walls painted cell by cell (its walls join each other).
void paintRoom(Level& level, int column, int row0, int columns, int rows) {
    // Only the border is painted, row by row, so a 3 x 3 room gets eight walls and its middle cell
    // keeps what it held.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (r == 0 || r == rows - 1 || c == 0 || c == columns - 1)
                paintWall(level, {columnAfter(column, c), row0 + r}, 0);
}

// The fixture runs on both levels, the tool on one and the clicks on the other. The bell is a
// single flag for the tool's whole run, so one refused cell among many is enough to expect true.
struct ToolCase {
    std::string name;
    std::function<void(Level&)> fixture;
    std::function<CombinedChange(Level&)> tool;
    std::vector<Click> clicks;
    bool bell;
};

// Built on the first call and then shared, so the paste and its expected clicks read the same
// codes and the returned reference stays valid.
const LevelBlock& wallBlock() {  // a 3 x 3 room of style 0, copied from a painted one
    static const LevelBlock block = [] {
        Level source;
        paintRoom(source, 10, 10, 3, 3);
        return copyBlock(source, MapRect{10, 10, 3, 3});
    }();
    return block;
}

// In the first entry piece 5 is refused above row 5, so rows 3 and 4 of the rectangle stay empty,
// rows 5 and 6 are filled and the bell is expected. In the second each click moves the one marker
// A, so of four cells only the last, (3, 9), keeps it. In the fill of an object's half the two
// halves hold different codes, 99 and -6, so the region is the clicked cell alone.
std::vector<ToolCase> toolCases() {
    // clang-format off
    return {
        {"RectangleAcrossTheSeamRefusesOuterRows", [](Level&) {},
         [](Level& l) { return rectangleOfPieces(l, MapRect{31, 3, 4, 4}, 5); },
         pieceClicks(joined({row(3, 31, 4), row(4, 31, 4), row(5, 31, 4), row(6, 31, 4)}), 5), true},
        {"RectangleOfMarkersLeavesTheLastOne", [](Level& l) { placePiece(l, {20, 20}, 65); },
         [](Level& l) { return rectangleOfPieces(l, MapRect{2, 8, 2, 2}, 66); },
         pieceClicks(joined({row(8, 2, 2), row(9, 2, 2)}), 66), false},
        {"RectangleOfDoublePieces", [](Level& l) { placePiece(l, {11, 11}, 72); },
         [](Level& l) { return rectangleOfPieces(l, MapRect{10, 10, 3, 2}, 71); },
         pieceClicks(joined({row(10, 10, 3), row(11, 10, 3)}), 71), false},
        {"RectangleInRowsZeroAndTwentyNine", [](Level& l) { placePiece(l, {5, 29}, 69); },
         [](Level& l) { return rectangleOfPieces(l, MapRect{4, 29, 3, 1}, 30); },
         pieceClicks(row(29, 4, 3), 30), false},
        {"RoomAcrossTheSeamJoinsAWallOutside", [](Level& l) { paintWall(l, {2, 1}, 0); },
         [](Level& l) { return roomOfWalls(l, MapRect{30, 0, 4, 4}, 0); },
         wallClicks(joined({row(0, 30, 4), {{30, 1}, {1, 1}, {30, 2}, {1, 2}}, row(3, 30, 4)}), 0), false},
        {"RoomOneCellHighIsAStraightWall", [](Level& l) { placePiece(l, {7, 29}, 70); },
         [](Level& l) { return roomOfWalls(l, MapRect{5, 29, 5, 1}, 15); }, wallClicks(row(29, 5, 5), 15), false},
        {"RoomOneCellWide", [](Level&) {}, [](Level& l) { return roomOfWalls(l, MapRect{8, 4, 1, 4}, 30); },
         wallClicks({{8, 4}, {8, 5}, {8, 6}, {8, 7}}, 30), false},
        {"FillInsideARoom", [](Level& l) { paintRoom(l, 1, 0, 4, 4); },
         [](Level& l) { return fillWithPiece(l, {2, 1}, 12); },
         pieceClicks({{2, 1}, {3, 1}, {2, 2}, {3, 2}}, 12), false},
        {"FillRowTwentyNineAcrossTheSeamWithWalls",
         [](Level& l) {
             // A full row 28 cuts row 29 off from the empty cells above. The fill starts in column
             // 20, yet the expected clicks run from column 1 to column 32.
             for (int c = 1; c <= 32; ++c) placePiece(l, {c, 28}, 9);
         },
         [](Level& l) { return fillWithWalls(l, {20, 29}, 0); }, wallClicks(row(29, 1, 32), 0), false},
        {"FillRefusedEverywhereRingsOnce",
         [](Level& l) {
             // With row 1 full, the region is the 32 cells of row 0, and piece 5 is refused in
             // each of them.
             for (int c = 1; c <= 32; ++c) placePiece(l, {c, 1}, 9);
         },
         [](Level& l) { return fillWithPiece(l, {3, 0}, 5); }, pieceClicks(row(0, 1, 32), 5), true},
        {"FillOfAnObjectsHalfTakesTheSameCodeOnly", [](Level& l) { placePiece(l, {6, 12}, 71); },
         [](Level& l) { return fillWithPiece(l, {6, 12}, 40); }, pieceClicks({{6, 12}}, 40), false},
        {"ClearCutsAnObjectAtTheEdgeWhole",
         [](Level& l) {
             // This puts 99 in column 9 and -6 in column 10, so the cleared rectangle, which
             // starts at column 10, holds only the right half. The left half outside it has to go
             // as well.
             placePiece(l, {9, 10}, 71);
             placePiece(l, {10, 11}, 20);
         },
         [](Level& l) { return clearBlock(l, MapRect{10, 10, 2, 2}); },
         pieceClicks(joined({row(10, 10, 2), row(11, 10, 2)}), 0), false},
        {"PasteWallsJoinTheirNewNeighbours", [](Level& l) { paintWall(l, {20, 4}, 0); paintWall(l, {18, 6}, 0); },
         [](Level& l) { return pasteBlock(l, {19, 5}, wallBlock()); },
         [] {
             std::vector<Click> clicks;
             // The first pass places the nine codes as pieces, which works because wall codes and
             // 0 are their own piece numbers. It joins nothing, so the second pass paints the
             // eight edge cells again: that is what links (20, 5) to the wall above it and (19, 6)
             // to the wall on its left.
             for (int r = 0; r < 3; ++r)
                 for (int c = 0; c < 3; ++c) clicks.push_back({{19 + c, 5 + r}, wallBlock().at(c, r), -1});
             // then each edge wall as painting it would
             for (const Click& c : wallClicks(joined({row(5, 19, 3), {{19, 6}, {21, 6}}, row(7, 19, 3)}), 0))
                 clicks.push_back(c);
             return clicks;
         }(),
         false},
    };
    // clang-format on
}

// The block supplies only its size here. The pieces are listed row by row, so row 1, column 2 of a
// three-column block is entry 5, and a negative entry means no click. The list needs rows times
// columns entries.
std::vector<Click> pasteClicks(const LevelBlock& block, MapCell at, const std::vector<int>& pieces) {
    std::vector<Click> clicks;
    for (int r = 0; r < block.rows; ++r)
        for (int c = 0; c < block.columns; ++c)
            if (const int p = pieces[static_cast<std::size_t>(r * block.columns + c)]; p >= 0)
                clicks.push_back({{columnAfter(at.column, c), at.row + r}, p, -1});
    return clicks;
}

TEST(LevelTools, EachToolSavesWhatItsClicksInOrderSave) {
    for (const ToolCase& c : toolCases()) {
        SCOPED_TRACE(c.name);
        Level byTool, byClicks;
        c.fixture(byTool);
        c.fixture(byClicks);
        const CombinedChange change = c.tool(byTool);
        for (const Click& click : c.clicks)
            if (click.piece >= 0)
                placePiece(byClicks, click.cell, click.piece);
            else
                paintWall(byClicks, click.cell, click.style);
        // The saved text is what the user keeps, but the levels are compared too, since they also
        // hold the marker positions.
        EXPECT_EQ(mapFileText(byTool), mapFileText(byClicks));
        EXPECT_EQ(byTool, byClicks) << "the markers too";
        EXPECT_EQ(change.bell, c.bell);
    }
}

TEST(LevelTools, PasteAcrossTheSeamAndRowTwentyNineLeavesOutWhatCannotStand) {
    // Row 0: a lone left half (its right half is outside the block), wall 20,
    // marker B; row 1: the piece 5 and a whole -5 | 98 object; row 2 falls
    // below row 29.
    const LevelBlock block{3, 3, {99, 20, 2, 5, -5, 98, 12, 12, 12}};
    Level byTool, byClicks;
    // Marker B already stands elsewhere in both levels, so the paste has to move it and empty (4,
    // 10).
    placePiece(byTool, {4, 10}, 69);
    placePiece(byClicks, {4, 10}, 69);
    const CombinedChange change = pasteBlock(byTool, {32, 28}, block);
    // Two rows are enough, as the third would be row 30. Code 2 is placed by piece 69. The object
    // -5 | 98 needs one click, with piece 72 on its right half, so the entry for -5 is -1.
    for (const Click& click : pasteClicks(LevelBlock{3, 2, {}}, {32, 28}, {-1, 20, 69, 5, -1, 72}))
        placePiece(byClicks, click.cell, click.piece);
    EXPECT_EQ(mapFileText(byTool), mapFileText(byClicks));
    EXPECT_EQ(byTool.markerB, (CellPosition{2, 28})) << "marker B moved into the block";
    EXPECT_EQ(byTool.grid(32, 28), 0) << "a half without its partner is left out";
    EXPECT_EQ(byTool.grid(32, 29), 0) << "5 is refused in row 29";
    EXPECT_EQ(byTool.grid(1, 29), 0) << "so is the double piece";
    EXPECT_EQ(byTool.grid(1, 28), 20) << "the seam: the block's second column is column 1";
    EXPECT_TRUE(change.bell);
}

TEST(LevelTools, ACopiedBlockPastedBackChangesNothing) {
    Level level;
    paintRoom(level, 5, 5, 4, 3);
    // The double piece fills both inner cells of the room, and the marker below replaces a wall of
    // its right side, so the copied block holds walls, a whole object and a marker.
    placePiece(level, {6, 6}, 71);
    placePiece(level, {8, 6}, 65);
    const Level before = level;
    const LevelBlock block = copyBlock(level, MapRect{5, 5, 4, 3});
    const CombinedChange change = pasteBlock(level, {5, 5}, block);
    EXPECT_EQ(level, before);
    EXPECT_FALSE(change.changedCells(level.grid));
}

TEST(LevelTools, FillRegionWrapsButStopsAtTheEnds) {
    Level level;
    for (int c = 1; c <= 32; ++c) placePiece(level, {c, 1}, 9);  // row 1 walls row 0 off
    placePiece(level, {1, 0}, 10);
    // The 10 in column 1 differs from the empty cells, so from column 32 the region can only run
    // back to column 2. That makes 31 cells, listed by rising column with the starting cell last.
    const std::vector<MapCell> region = fillRegion(level, {32, 0});
    EXPECT_EQ(region, row(0, 2, 31)) << "row 0 but the cell of 10, joined across the seam";
}

}  // namespace
}  // namespace tessel::testing
