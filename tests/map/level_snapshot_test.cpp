// A level snapshot holds everything that a saved file holds, ghosts and the
// spare row included, and nothing of the view.
#include <gtest/gtest.h>

#include "map/level.h"
#include "map/level_snapshot.h"
#include "map/map_grid.h"
#include "map/view_origin.h"

namespace tessel {
namespace {

TEST(LevelSnapshot, RestoresEveryPartOfTheLevelButNotTheView) {
    resetLevel();
    MapGrid(1, 0) = 12;
    MapGrid(33, 0) = 12;   // ghost column
    MapGrid(34, 30) = 7;   // the spare column and row, never written by the editor
    MapGrid(7, 9) = -3;
    MarkerA = {7, 9};
    MapGrid(20, 12) = 2;
    MarkerB = {20, 12};
    LevelNumbers[2] = 4;
    LevelNumbers[4] = 139;
    FirstText = "KEEP ME";
    SecondText = "AND ME";
    const LevelSnapshot taken = takeLevelSnapshot();

    resetLevel();
    ViewOrigin = {-5, 12};
    EXPECT_NE(takeLevelSnapshot(), taken);
    restoreLevelSnapshot(taken);
    EXPECT_EQ(takeLevelSnapshot(), taken);
    EXPECT_EQ(MapGrid(34, 30), 7);
    EXPECT_EQ(MarkerB, (CellPosition{20, 12}));
    EXPECT_EQ(SecondText, "AND ME");
    EXPECT_EQ(ViewOrigin.column, -5);  // the view stays where it is
    EXPECT_EQ(ViewOrigin.row, 12);
}

}  // namespace
}  // namespace tessel
