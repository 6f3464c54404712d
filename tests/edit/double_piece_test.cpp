/*
 * Places, overwrites and removes the pieces that take two cells, and compares the codes left in
 * the row with what it should hold. Piece 71 writes 99 in the clicked column and -6 to its right;
 * piece 72 writes 98 there and -5 to its left. Array columns 0 and 33 repeat columns 32 and 1, so
 * a piece at the seam can fill four cells. The tests work on the level of one shared editor, which
 * most of them reset before each case. Some go through the placing helpers, others make a
 * LevelEdit themselves and pass its change to showLevelChange to be drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "edit/cell_repaint.h"
#include "edit/double_piece.h"
#include "edit/level_change.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/map_checks.h"

namespace tessel::testing {
namespace {

using DoublePieceTest = SyntheticViewTest;

// The row as a map from array column to code, for the non-zero cells only.
std::map<int, int> nonZero(int row) {
    // Takes in ghost columns 0 and 33, so a comparison also fails on a stale or lacking ghost.
    std::map<int, int> cells;
    for (int column = 0; column <= 33; ++column)
        if (testing::testEditor().level.grid(column, row) != 0)
            cells[column] = testing::testEditor().level.grid(column, row);
    return cells;
}

struct Placement {
    int piece, column;
    std::map<int, int> cells;  // what the row holds afterwards, ghosts included
};

// The columns wrap from 32 to 1. Piece 71 at 32 puts 99 there and in ghost 0; its right half would
// fall in column 33, so it goes to column 1 and its ghost 33. Piece 72 at 1 does the same to the
// left, with -5 in column 32 and ghost 0.
const Placement Placements[] = {
    {71, 1, {{1, 99}, {33, 99}, {2, -6}}},
    {71, 2, {{2, 99}, {3, -6}}},
    {71, 31, {{31, 99}, {32, -6}, {0, -6}}},
    {71, 32, {{32, 99}, {0, 99}, {1, -6}, {33, -6}}},
    {72, 1, {{1, 98}, {33, 98}, {32, -5}, {0, -5}}},
    {72, 2, {{2, 98}, {1, -5}, {33, -5}}},
    {72, 31, {{31, 98}, {30, -5}}},
    {72, 32, {{32, 98}, {0, 98}, {31, -5}}},
};

TEST_F(DoublePieceTest, BothKindsAtTheSeamWriteBothHalvesAndTheirGhosts) {
    // Middle of the view, the clicked half at the view's right or left edge.
    for (const Placement& p : Placements)
        for (int vc : {6, 0, 17}) {
            testing::testEditor().level = Level{};
            place(p.piece, p.column, 12, vc);
            SCOPED_TRACE(::testing::Message()
                         << "piece " << p.piece << " at column " << p.column << ", view column " << vc);
            EXPECT_EQ(nonZero(12), p.cells);
            expectSound();
        }
}

TEST_F(DoublePieceTest, PlacingOnEitherHalfRemovesTheWholePiece) {
    // Whatever lands on a half leaves the row as if it had been empty.
    for (const Placement& p : Placements)
        for (const auto& [column, code] : p.cells) {
            // Pieces are placed on the real columns 1..32; the ghost entries of the table are not
            // places to click.
            if (column == 0 || column == 33) continue;
            for (int piece : {12, 0, 5, 66, 70, 71, 72}) {
                testing::testEditor().level = Level{};
                place(piece, column, 12);
                // The expected row comes from placing the same piece on an empty level. This also
                // serves when the second piece is 71 or 72 and writes halves of its own.
                const std::map<int, int> alone = nonZero(12);
                testing::testEditor().level = Level{};
                place(p.piece, p.column, 12);
                place(piece, column, 12);
                SCOPED_TRACE(::testing::Message() << "piece " << piece << " on half " << code << " of piece " << p.piece
                                                  << " at " << p.column);
                EXPECT_EQ(nonZero(12), alone);
                expectSound();
            }
        }
}

// The new piece needs a cell that belongs to another double piece. That piece must lose its other
// half as well, or a lone -6 would stay at 12 and a lone -5 at 20. The level is not reset in
// between, so the last comparison also shows that the first pair is untouched.
TEST_F(DoublePieceTest, ARightNeighbourDoublePieceGoesWhole) {
    place(71, 11, 12);  // 99 at 11, -6 at 12
    place(71, 10, 12);  // its partner cell 11 holds a left half
    EXPECT_EQ(nonZero(12), (std::map<int, int>{{10, 99}, {11, -6}}));
    expectSound();
    place(72, 21, 12);  // -5 at 20, 98 at 21
    place(72, 22, 12);  // its partner cell 21 holds a right half
    EXPECT_EQ(nonZero(12), (std::map<int, int>{{10, 99}, {11, -6}, {21, -5}, {22, 98}}));
    expectSound();
}

TEST_F(DoublePieceTest, ANewPieceClearsPiecesDirectlyAboveOrBelow) {
    // An existing piece whose left half stands at column 10 + shift, one row
    // above or below a new piece 71 at 10..11 (or 72 at 9..10).
    for (int piece : {71, 72})
        for (int dy : {-1, 1})
            for (int shift = -2; shift <= 2; ++shift) {
                testing::testEditor().level = Level{};
                place(71, 10 + shift, 12 + dy);
                place(piece, 10, 12);
                const int newLeft = piece == 71 ? 10 : 9;
                // Two pieces of two cells share a column when their left halves are at most one
                // apart. With piece 71 at 10..11, shift -1 puts the old piece at 9..10 and it
                // goes, while shift 2 puts it at 12..13 and it stays. Piece 72 has its left half
                // at 9, so there shift -2 touches and shift 1 does not.
                const bool touches = std::abs(10 + shift - newLeft) <= 1;
                SCOPED_TRACE(::testing::Message() << "piece " << piece << " row offset " << dy << " shift " << shift);
                EXPECT_EQ(nonZero(12 + dy).empty(), touches);
                expectSound();
            }
}

struct Removal {
    const char* what;
    int originColumn, originRow;
    int leftColumn, row;      // the piece: 99 at leftColumn, -6 to its right
    int cellColumn;           // the cell N handed to removeDouble
    int viewColumn, viewRow;  // N's view position
};

TEST_F(DoublePieceTest, RemovalDrawsOnlyWhatIsInViewAndClearsTheMap) {
    // View column v shows array column origin + v + 1, wrapped at the seam, and view row v shows
    // row origin + v. In the first case 0 + 18 + 1 gives column 19, one beyond the last view
    // column 17. In the ghost column 0 case 16 + 15 + 1 gives 32, the real column behind ghost 0.
    constexpr Removal Cases[] = {
        {"right half in view column 18", 0, 5, 18, 10, 19, 18, 5},
        {"left half in view column -1", 5, 5, 5, 10, 5, -1, 5},
        {"in view row 0", 0, 10, 8, 10, 8, 7, 0},
        {"in view row -1", 0, 11, 8, 10, 9, 8, -1},
        {"in view row 10, upper images in row 9", 0, 2, 8, 12, 8, 7, 10},
        {"left half in ghost column 33", 0, 5, 1, 10, 33, 0, 5},
        {"right half in ghost column 0", 16, 5, 31, 10, 0, 15, 5},
        {"left half in column 32 through the seam", 16, 5, 32, 10, 32, 15, 5},
    };
    for (const Removal& c : Cases) {
        testing::testEditor().level = Level{};
        // The halves go straight into the grid, so the case does not depend on placing; showViewAt
        // then brings the view to the case's origin before the removal.
        testing::testEditor().level.grid.setCellWithGhost(c.leftColumn, c.row, 99);
        testing::testEditor().level.grid.setCellWithGhost(c.leftColumn + 1, c.row, -6);
        showViewAt(c.originColumn, c.originRow);
        // The view shows N where the case says, in view or just beyond it.
        ASSERT_EQ(realColumn(c.originColumn + c.viewColumn + 1), realColumn(c.cellColumn)) << c.what;
        ASSERT_EQ(c.originRow + c.viewRow, c.row) << c.what;
        LevelEdit edit(testing::testEditor().level);
        // The removal works on the level through the edit; the screen follows when the collected
        // change is passed to showLevelChange. expectSound has to come after both.
        removeDouble(edit, c.cellColumn, c.row);
        showLevelChange(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin,
                        edit.change());
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(nonZero(c.row).empty());
        expectSound();
    }
}

TEST_F(DoublePieceTest, AcrossTheSeamRemovalClearsFourColumns) {
    // Column 32 holds the left half and column 1 the right, so the piece is removed once through
    // each. Either way just the new 12 and its ghost may remain, in 32 and 0 or in 1 and 33.
    for (int through : {32, 1}) {
        place(71, 32, 12);
        EXPECT_EQ(nonZero(12).size(), 4u);
        place(12, through, 12);
        std::map<int, int> expected{{through, 12}, {ghostColumnOf(through), 12}};
        EXPECT_EQ(nonZero(12), expected);
        expectSound();
        // Empties the row for the next round, since this loop does not reset the level.
        place(0, through, 12);
    }
}

// A map file may hold a half without its partner beside it. Removing it must
// not wipe the neighbour, whose picture and code stay, nor take off an upper
// image that was never drawn.
TEST_F(DoublePieceTest, ALoneHalfFromAFileGoesAloneAndSparesItsNeighbour) {
    constexpr int Column = 10, Row = 12;
    for (int half : {99, -6, -5, 98})
        for (int neighbour : {0, 30, 2})
            for (bool painting : {false, true}) {
                testing::testEditor().level = Level{};
                // The side where the partner would stand: right of 99 and -5, left of -6 and 98.
                const int beside = Column + (isLeftHalf(half) ? 1 : -1);
                testing::testEditor().level.grid(Column, Row) = static_cast<CellCode>(half);
                testing::testEditor().level.grid(beside, Row) = static_cast<CellCode>(neighbour);
                // Writing the grid directly does not record marker B, so its position and a level
                // number are set by hand. If the edit wrongly removed the neighbour, the checks on
                // them below could show it.
                if (neighbour == 2) {
                    testing::testEditor().level.markerB = {static_cast<std::int16_t>(beside),
                                                           static_cast<std::int16_t>(Row)};
                    testing::testEditor().level.levelNumbers[2] = 5;
                }
                showCellAt(Column, Row, 6, 4);
                if (painting) {
                    paintInView(6, 4);
                } else {
                    // SelectedPiece counts from zero, so 11 selects piece 12.
                    testing::testEditor().toolbar.SelectedPiece = 11;  // piece 12
                    placeInView(6, 4);
                }
                SCOPED_TRACE(::testing::Message() << (painting ? "painting" : "placing") << " over lone half " << half
                                                  << " beside " << neighbour);
                EXPECT_EQ(testing::testEditor().level.grid(Column, Row), painting ? 25 : 12);
                EXPECT_EQ(testing::testEditor().level.grid(beside, Row), neighbour);
                EXPECT_EQ(testing::testEditor().level.markerB.present(), neighbour == 2);
                EXPECT_EQ(testing::testEditor().level.levelNumbers[2], neighbour == 2 ? 5 : 0);
                expectSound();
            }
}

TEST_F(DoublePieceTest, ClearDoubleAtIgnoresEveryOtherCode) {
    for (int code : {0, 12, -8, 2, -1, 5, 64}) {
        testing::testEditor().level = Level{};
        testing::testEditor().level.grid(11, 11) = static_cast<CellCode>(code);
        showViewAt(0, 5);
        // Both copies are taken after the view is shown, so a difference can come only from the
        // clearing and its repaint.
        const MapGrid grid = testing::testEditor().level.grid;
        const Page page = drawingPage();
        LevelEdit edit(testing::testEditor().level);
        // With the view at 0, 5 this gives column 10, row 10, one column and one row short of the
        // cell with the code. The 1, 1 passed to clearDoubleAt makes up that difference.
        const ArrayCell clicked = viewCellToMapCell(testing::testEditor().ViewOrigin, 9, 5);
        clearDoubleAt(edit, MapCell{clicked.column, clicked.row}, 1, 1);
        showLevelChange(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin,
                        edit.change());
        EXPECT_EQ(testing::testEditor().level.grid, grid) << code;
        EXPECT_TRUE(drawingPage() == page) << code;
    }
}

TEST_F(DoublePieceTest, NoUpperImageReachesTheToolbarBand) {
    for (int piece : {71, 72}) {
        // View row 0 is the case to test because the upper image of a double piece belongs in the
        // row above it, which here lies outside the map view.
        testing::testEditor().level = Level{};
        place(piece, 10, 10, 6, 0);
        expectSound();
    }
}

}  // namespace
}  // namespace tessel::testing
