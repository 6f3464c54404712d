/*
 * Places single pieces through the editor's view and checks the cell codes, the ghost columns, the
 * marker records, the level numbers and the picture. All cases work on the one shared editor, so a
 * case that needs an empty map assigns a fresh Level before it places anything. The toolbar stores
 * a selection one lower than the piece number, which is why the tests write piece - 1. Where a
 * test sets cells or level numbers by hand, it does so before the click under test, because the
 * click must find them there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "edit/paint_wall.h"
#include "edit/place_piece.h"
#include "sheet/image_banks.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/map_checks.h"

namespace tessel::testing {
namespace {

using PlacePieceTest = SyntheticViewTest;

// The ghost of column 1 is column 33 and the ghost of column 32 is column 0, so a cell at the seam
// exists twice in the grid.
struct Written {
    int piece, column, row;
    int before;      // the cell (and its ghost, as editing leaves them) before
    int code;        // the cell after
    int ghostAfter;  // its ghost copy after (column 1 and 32 only)
};

// Walls are copied to the ghost, while the other pieces leave 0 there. For {5, 32, 10, 30, 5, 0},
// the cell in column 32 and its ghost in column 0 both start as wall 30; afterwards the cell holds
// 5 and the ghost 0. Pieces 65 to 70 are stored under codes of their own, such as -3 for 66.
TEST_F(PlacePieceTest, EachPieceClassWritesItsCodeAndGhost) {
    // clang-format off
    constexpr Written Cases[] = {
        {12, 1, 10, 0, 12, 12},   {12, 32, 10, 0, 12, 12},  {30, 32, 0, 0, 30, 30},    {64, 1, 29, 0, 64, 64},
        {5, 32, 10, 30, 5, 0},    {3, 1, 10, 30, 3, 0},     {8, 32, 24, 30, 8, 0},     {0, 1, 10, 12, 0, 0},
        {65, 1, 10, 30, -1, 0},   {66, 32, 5, 30, -3, 0},   {67, 1, 24, 0, -4, 0},     {68, 32, 7, 0, -2, 0},
        {69, 1, 12, 30, 2, 0},    {70, 32, 12, 30, -8, 0},
        // The marker-B pieces clear the ghost outside the inner rows too: a
        // wall left in the ghost would come back over marker B through a join.
        {69, 1, 2, 30, 2, 0},     {70, 32, 27, 30, -8, 0},  {69, 32, 0, 41, 2, 0},
    };
    // clang-format on
    for (const Written& c : Cases) {
        testing::testEditor().level = Level{};
        // Fills the ghost as well, so that a 0 found there after a click on an old wall shows that
        // the placement cleared it.
        testing::testEditor().level.grid.setCellWithGhost(c.column, c.row, static_cast<CellCode>(c.before));
        place(c.piece, c.column, c.row);
        SCOPED_TRACE(::testing::Message() << "piece " << c.piece << " at " << c.column << "," << c.row);
        EXPECT_EQ(testing::testEditor().level.grid(c.column, c.row), c.code);
        EXPECT_EQ(testing::testEditor().level.grid(ghostColumnOf(c.column), c.row), c.ghostAfter);
        expectSound();
    }
}

TEST_F(PlacePieceTest, MarkerBAtTheSeamLeavesNoPhantomWallForAJoinToCopyBack) {
    for (auto [markerColumn, paintColumn, piece] : {std::tuple{32, 1, 69}, {1, 32, 70}}) {
        testing::testEditor().level = Level{};
        // This wall is what puts 12 into the ghost column. Without it the ghost would be empty
        // from the start and the marker would have nothing to clear.
        place(12, markerColumn, 2);     // a wall, copied to the ghost
        place(piece, markerColumn, 2);  // marker B over it, outside the inner rows
        // Painting takes a view cell, so the column on the other side of the seam is first brought
        // to view column 6, row 2.
        showCellAt(paintColumn, 2, 6, 2);
        paintInView(6, 2);  // a wall beside the seam
        SCOPED_TRACE(markerColumn);
        EXPECT_EQ(testing::testEditor().level.grid(markerColumn, 2), piece == 69 ? 2 : -8);
        EXPECT_EQ(testing::testEditor().level.grid(ghostColumnOf(markerColumn), 2), 0);
        // 25 is the style-0 wall without arms. An arm here would mean that the wall had joined the
        // ghost of the cell that now holds marker B.
        EXPECT_EQ(testing::testEditor().level.grid(paintColumn, 2), 25);  // nothing to join
        expectSound();
    }
}

TEST_F(PlacePieceTest, CellsOutsideTheViewAndUnknownSelectionsChangeNothing) {
    showViewAt(0, 20);
    const MapGrid grid = testing::testEditor().level.grid;
    const Page page = drawingPage();
    for (int piece : {12, 0, 70, 71}) {
        testing::testEditor().toolbar.SelectedPiece = static_cast<std::int16_t>(piece - 1);
        // The view is 18 columns by 10 rows, so these four cells lie one step beyond each of its
        // sides.
        for (auto [vc, vr] : {std::pair{-1, 0}, {18, 0}, {0, -1}, {0, 10}}) {
            placeInView(vc, vr);
            paintInView(vc, vr);
        }
    }
    // These selections stand for the pieces 1, 2, 73 and -1. Piece 0 is selected by -1, so the 0
    // in this list is not the one that empties a cell.
    for (int selected : {0, 1, 72, -2}) {
        testing::testEditor().toolbar.SelectedPiece = static_cast<std::int16_t>(selected);
        placeInView(5, 5);
    }
    EXPECT_EQ(testing::testEditor().level.grid, grid);
    EXPECT_TRUE(drawingPage() == page);
}

TEST_F(PlacePieceTest, OtherColumnsHaveNoGhost) {
    // Columns 2 and 31 are the nearest to the seam that have no ghost. The pieces pile up from
    // pass to pass, and columns 0 and 33 must still be empty after the last.
    for (int column : {2, 16, 31}) {
        place(12, column, 10);
        EXPECT_EQ(testing::testEditor().level.grid(column, 10), 12);
        EXPECT_EQ(testing::testEditor().level.grid(0, 10), 0);
        EXPECT_EQ(testing::testEditor().level.grid(33, 10), 0);
    }
}

// The inner rows are 5 to 24, so rows 4 and 25 are the first refused on either side and rows 0 and
// 29 the last.
TEST_F(PlacePieceTest, InnerRowPiecesOutsideTheInnerRowsOnlyBeep) {
    for (int piece : {3, 8, 65, 68, 71, 72}) {
        for (int row : {0, 4, 25, 29}) {
            testing::testEditor().level = Level{};
            // The refused click lands on marker B, so that a rule which forgets the marker before
            // it checks the row would lose the position or the numbers.
            testing::testEditor().level.grid(8, row) = 2;  // marker B's cell, with its level numbers
            testing::testEditor().level.markerB = {8, static_cast<std::int16_t>(row)};
            testing::testEditor().level.levelNumbers[2] = 4;
            testing::testEditor().level.levelNumbers[3] = 5;
            // The view shows ten rows and must stay inside rows 0 to 29. Row 4 is shown at view
            // row 4, and row 25 at view row 5 of a view that starts at row 20.
            showCellAt(8, row, 6, row < 10 ? row : row - 20);
            const MapGrid grid = testing::testEditor().level.grid;
            const Page page = drawingPage();
            // The counter runs on through all the passes, so the test compares it with its value
            // just before the click.
            const int beeps = machine->beepCount();
            testing::testEditor().toolbar.SelectedPiece = static_cast<std::int16_t>(piece - 1);
            placeInView(6, row < 10 ? row : row - 20);
            SCOPED_TRACE(::testing::Message() << "piece " << piece << " in row " << row);
            EXPECT_EQ(machine->beepCount(), beeps + 1);
            EXPECT_EQ(testing::testEditor().level.grid, grid);
            EXPECT_EQ(testing::testEditor().level.markerB, (CellPosition{8, static_cast<std::int16_t>(row)}));
            EXPECT_EQ(testing::testEditor().level.levelNumbers[2], 4);
            EXPECT_EQ(testing::testEditor().level.levelNumbers[3], 5);
            EXPECT_TRUE(drawingPage() == page);
        }
    }
}

TEST_F(PlacePieceTest, ClearToolWallsAndMarkerBAreAcceptedInEveryRow) {
    constexpr struct { int piece, code; } Pieces[] = {{0, 0}, {9, 9}, {64, 64}, {69, 2}, {70, -8}};
    for (const auto& p : Pieces)
        for (int row : {0, 4, 25, 29}) {
            testing::testEditor().level = Level{};
            testing::testEditor().level.grid(8, row) = 40;
            place(p.piece, 8, row, 6, row < 10 ? row : row - 20);
            EXPECT_EQ(testing::testEditor().level.grid(8, row), p.code) << p.piece << " in row " << row;
            EXPECT_EQ(machine->beepCount(), 0);
            expectSound();
        }
}

TEST_F(PlacePieceTest, AMarkerMovesAndItsOldCellBecomesEmpty) {
    // The flag decides whether the old cell is still in view at the second placement: if it is,
    // its picture has to be cleared too, otherwise only the map changes.
    struct Move {
        int first, second, code;
        bool oldOnScreen;
    };
    constexpr Move Moves[] = {{65, 66, -3, true}, {67, 68, -2, false}, {68, 65, -1, true},
                              {69, 70, -8, true}, {70, 69, 2, false},  {70, 70, -8, true}};
    for (const Move& m : Moves) {
        testing::testEditor().level = Level{};
        place(m.first, 10, 8);
        if (m.oldOnScreen)
            place(m.second, 12, 9);
        else
            place(m.second, 30, 20, 6, 4);  // view columns 23..: cell (10, 8) is out of view
        SCOPED_TRACE(::testing::Message() << m.first << " then " << m.second);
        EXPECT_EQ(testing::testEditor().level.grid(10, 8), 0);
        // Pieces 65 to 68 are forms of marker A and share one position; 69 and 70 share that of
        // marker B.
        const CellPosition& marker =
            m.first <= 68 ? testing::testEditor().level.markerA : testing::testEditor().level.markerB;
        const CellPosition expected = m.oldOnScreen ? CellPosition{12, 9} : CellPosition{30, 20};
        EXPECT_EQ(marker, expected);
        EXPECT_EQ(testing::testEditor().level.grid(expected.column, expected.row), m.code);
        expectSound();
    }
}

// Old and new cell are the same here. If the old cell were emptied after the new code was written,
// the marker would wipe itself out.
TEST_F(PlacePieceTest, AnotherMarkerAFormOnItsOwnCellKeepsTheMarker) {
    place(65, 10, 8);
    place(66, 10, 8);
    EXPECT_EQ(testing::testEditor().level.grid(10, 8), -3);
    EXPECT_EQ(testing::testEditor().level.markerA, (CellPosition{10, 8}));
    expectSound();
}

// Whether both level-number boxes show the single digit 0.
::testing::AssertionResult levelBoxesShowZero() {
    for (int boxX : {229, 246})
        for (int y = 8; y <= 15; ++y)
            for (int x = boxX; x <= boxX + 15; ++x) {
                // The digit starts one pixel inside the box and is seven pixels wide. In the first
                // box x = 230 is its column 0 and x = 236 its column 6; the rest of the 16 pixels
                // must be colour 0.
                const int glyphX = x - (boxX + 1);
                const int expected =
                    glyphX >= 0 && glyphX < 7 ? testing::testEditor().banks.glyphImages.slot(0).at(glyphX, y - 8) : 0;
                if (pixelAt(0, x, y) != expected)
                    return ::testing::AssertionFailure() << "box pixel (" << x << "," << y << ")";
            }
    return ::testing::AssertionSuccess();
}

// Entries 2 and 3 of the level numbers live and die with marker B. Only its own pieces, 69 and 70,
// keep them when placed on its cell.
TEST_F(PlacePieceTest, OverwritingMarkerBForgetsItAndItsLevelNumbers) {
    constexpr struct {
        int piece;
        bool forgets;
    } Cases[] = {{12, true}, {0, true}, {5, true}, {65, true}, {71, true}, {72, true}, {70, false}, {69, false}};
    for (const auto& c : Cases) {
        testing::testEditor().level = Level{};
        place(69, 10, 8);
        testing::testEditor().level.levelNumbers[2] = 7;
        testing::testEditor().level.levelNumbers[3] = 3;
        place(c.piece, 10, 8);
        SCOPED_TRACE(::testing::Message() << "piece " << c.piece);
        EXPECT_EQ(testing::testEditor().level.markerB.present(), !c.forgets);
        EXPECT_EQ(testing::testEditor().level.levelNumbers[2], c.forgets ? 0 : 7);
        EXPECT_EQ(testing::testEditor().level.levelNumbers[3], c.forgets ? 0 : 3);
        if (c.forgets) {
            EXPECT_TRUE(levelBoxesShowZero());
        }
        // Redrawing the number boxes must not leave another clip behind, so it has to start at the
        // corner of the map view again.
        EXPECT_EQ(currentClip().x1, MapViewLeft);
        EXPECT_EQ(currentClip().y1, MapViewTop);
        expectSound();
    }
}

// The marker lies under the half that was not clicked. Piece 71 reaches one column right of the
// click and 72 one column left, so 72 in column 1 covers column 32 and 71 in column 32 covers
// column 1.
TEST_F(PlacePieceTest, ADoublePieceHalfOverAMarkerForgetsThatMarker) {
    struct Case {
        int markerPiece, doublePiece, markerColumn, clickColumn;
    };
    constexpr Case Cases[] = {{65, 71, 11, 10}, {69, 71, 11, 10}, {67, 72, 9, 10}, {70, 72, 32, 1}, {66, 71, 1, 32}};
    for (const Case& c : Cases) {
        testing::testEditor().level = Level{};
        place(c.markerPiece, c.markerColumn, 8);
        testing::testEditor().level.levelNumbers[2] = c.markerPiece >= 69 ? 6 : 0;
        place(c.doublePiece, c.clickColumn, 8);
        SCOPED_TRACE(::testing::Message() << c.markerPiece << " under " << c.doublePiece);
        EXPECT_FALSE(testing::testEditor().level.markerA.present());
        EXPECT_FALSE(testing::testEditor().level.markerB.present());
        EXPECT_EQ(testing::testEditor().level.levelNumbers[2], 0);
        if (c.markerPiece >= 69) {
            EXPECT_TRUE(levelBoxesShowZero());
        }
        expectSound();
    }
}

TEST_F(PlacePieceTest, TheOldMarkerCellOffScreenAboveADoublePieceIsClearedUnseen) {
    place(65, 4, 9);
    place(71, 4, 10);
    // The marker moves away while its old cell (4, 9) is out of view. That cell must become 0 and
    // the 99 below it must stay.
    place(66, 25, 20, 6, 4);
    EXPECT_EQ(testing::testEditor().level.grid(4, 9), 0);
    EXPECT_EQ(testing::testEditor().level.grid(4, 10), 99);
    expectSound();
}

TEST_F(PlacePieceTest, HoldingTheButtonRepeatsTheSamePicture) {
    for (int piece : {0, 12, 5, 65, 69, 70, 71, 72}) {
        // The middle of the view and two opposite corners. At view column 17 the right half of
        // piece 71 falls outside the view, and at column 0 the left half of 72 does.
        for (auto [vc, vr] : {std::pair{6, 4}, {0, 0}, {17, 9}}) {
            testing::testEditor().level = Level{};
            // The level was replaced without drawing, so the picture has to catch up before the
            // first placement is compared with its repeats.
            drawMapViewNow(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin);
            place(piece, 10, 10, vc, vr);
            const MapGrid grid = testing::testEditor().level.grid;
            const Page page = drawingPage();
            placeInView(vc, vr);
            placeInView(vc, vr);
            SCOPED_TRACE(::testing::Message() << "piece " << piece << " at view cell " << vc << "," << vr);
            EXPECT_EQ(testing::testEditor().level.grid, grid);
            EXPECT_TRUE(drawingPage() == page);
            expectSound();
        }
    }
}

TEST_F(PlacePieceTest, ReplacingOrMovingMinus8LeavesNoDebris) {
    // The second picture of -8 reaches over the grid lines into three
    // neighbouring squares; every edit under it must leave a clean view.
    constexpr struct {
        // After -8 at (10, 10) the edits hit the marker itself, move it, or touch the squares
        // left, above and diagonally up-left of it. Piece 71 at (9, 10) and 72 at (11, 10) cover
        // the marker with one half; 71 at (8, 9) puts its right half on the diagonal square.
        int piece, column, row;
    } After[] = {{12, 10, 10}, {0, 10, 10}, {69, 10, 10}, {70, 20, 12}, {12, 9, 10}, {12, 10, 9},
                 {12, 9, 9},   {71, 9, 10}, {72, 11, 10}, {71, 8, 9},   {12, 11, 10}};
    for (const auto& a : After) {
        testing::testEditor().level = Level{};
        place(70, 10, 10);
        place(a.piece, a.column, a.row);
        SCOPED_TRACE(::testing::Message() << "piece " << a.piece << " at " << a.column << "," << a.row);
        expectSound();
    }
}

TEST_F(PlacePieceTest, Minus8InTheFirstViewColumnAndRowStaysInsideTheView) {
    // The corner, the first column and the first row of the view, where the part of the picture
    // that reaches past the cell has to be cut at the edge.
    for (auto [vc, vr] : {std::pair{0, 0}, {0, 5}, {7, 0}}) {
        testing::testEditor().level = Level{};
        place(70, 10, 10, vc, vr);
        expectSound();
    }
}

TEST_F(PlacePieceTest, APlacementAboveADoublePieceShowsItsUpperImageAgain) {
    for (int piece : {0, 12, 5, 65, 69, 70}) {
        testing::testEditor().level = Level{};
        // Clicked in column 10, piece 72 covers columns 9 and 10 of row 11. The two placements
        // that follow therefore sit above its right and its left half in turn.
        place(72, 10, 11);
        place(piece, 10, 10);
        place(piece, 9, 10);
        SCOPED_TRACE(piece);
        expectSound();
    }
}

}  // namespace
}  // namespace tessel::testing
