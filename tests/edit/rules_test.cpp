// The rules on their own: a level and a map cell in, the change out, wherever
// the view stands; and the repaint, which draws only what the change holds
// that is in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "edit/cell_repaint.h"
#include "edit/level_change.h"
#include "edit/paint_wall.h"
#include "edit/place_piece.h"
#include "map/level.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/map_checks.h"

namespace tessel::testing {
namespace {

std::vector<MapCell> changedCells(const LevelChange& change) {
    std::vector<MapCell> cells;
    for (const LevelChange::Cell& cell : change.cells()) cells.push_back(cell.cell);
    std::sort(cells.begin(), cells.end(),
              [](MapCell a, MapCell b) { return a.row != b.row ? a.row < b.row : a.column < b.column; });
    return cells;
}

TEST(Rules, ReachEveryCellOfALevelThatNoViewShows) {
    Level level;
    const LevelChange placed = placePiece(level, MapCell{20, 12}, 71);  // 99 here, -6 to the right
    EXPECT_EQ(level.grid(20, 12), 99);
    EXPECT_EQ(level.grid(21, 12), -6);
    EXPECT_EQ(changedCells(placed), (std::vector<MapCell>{{20, 12}, {21, 12}}));
    EXPECT_FALSE(placed.bell);

    level.grid(20, 11) = 25;  // a lone wall of style 0 above the left half
    const LevelChange painted = paintWall(level, MapCell{20, 12}, 0);
    EXPECT_EQ(level.grid(20, 12), 15) << "the wall above only: arm up";
    EXPECT_EQ(level.grid(20, 11), 18) << "the wall above gains its arm down";
    EXPECT_EQ(level.grid(21, 12), 0) << "the other half goes";
    EXPECT_EQ(changedCells(painted), (std::vector<MapCell>{{20, 11}, {20, 12}, {21, 12}}));
    EXPECT_EQ(painted.codeBefore(level.grid, 20, 11), 25);
    EXPECT_EQ(painted.codeBefore(level.grid, 20, 12), 99);
}

TEST(Rules, ARefusedPieceRingsAndChangesNothing) {
    Level level;
    const Level before = level;
    const LevelChange change = placePiece(level, MapCell{5, 3}, 5);  // 5 stays in rows 5..24
    EXPECT_TRUE(change.bell);
    EXPECT_TRUE(change.cells().empty());
    EXPECT_EQ(level, before);
}

TEST(Rules, ForgettingMarkerBIsPartOfTheChange) {
    Level level;
    placePiece(level, MapCell{8, 8}, 69);
    level.levelNumbers[2] = 4;
    const LevelChange change = paintWall(level, MapCell{8, 8}, 15);
    EXPECT_TRUE(change.markerBForgotten);
    EXPECT_FALSE(level.markerB.present());
    EXPECT_EQ(level.levelNumbers[2], 0);
}

using RepaintTest = SyntheticViewTest;

TEST_F(RepaintTest, AChangeOutOfViewDrawsNothing) {
    showViewAt(0, 0);
    const Page page = drawingPage();
    showLevelChange(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin,
                    placePiece(testing::testEditor().level, MapCell{25, 20}, 71));
    EXPECT_TRUE(drawingPage() == page);
    EXPECT_EQ(testing::testEditor().level.grid(25, 20), 99);
    showViewAt(20, 15);
    expectSound();
}

// A hand-made file may hold a marker-A code in column 1 and again in its
// ghost column 33; the reader then names the ghost. Placing marker A
// elsewhere clears that ghost cell only, so the picture of column 1 stays.
TEST_F(RepaintTest, AMarkerReadFromAGhostColumnLeavesTheColumnItCopiesOnScreen) {
    testing::testEditor().level.grid(1, 10) = -1;
    testing::testEditor().level.grid(33, 10) = -1;
    testing::testEditor().level.markerA = {33, 10};
    showViewAt(0, 5);
    testing::testEditor().toolbar.SelectedPiece = 64;  // piece 65, marker A
    placeInView(6, 5);
    EXPECT_EQ(testing::testEditor().level.grid(33, 10), 0);
    EXPECT_EQ(testing::testEditor().level.grid(1, 10), -1);
    EXPECT_TRUE(viewMatchesFullRedraw());
    EXPECT_TRUE(frameUntouched());
}

}  // namespace
}  // namespace tessel::testing
