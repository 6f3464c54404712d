// A level as a value holds everything that a saved file holds, ghosts and the
// spare row included, and nothing of the view.
#include <gtest/gtest.h>

#include "map/level.h"
#include "map/map_grid.h"
#include "map/view_origin.h"
#include "tests/support/scratch_level.h"

namespace tessel {
namespace {

TEST(Level, ACopyRestoresEveryPartOfTheLevelButNotTheView) {
    testing::scratchLevel() = Level{};
    Level& level = testing::scratchLevel();
    level.grid(1, 0) = 12;
    level.grid(33, 0) = 12;  // ghost column
    level.grid(34, 30) = 7;  // the spare column and row, never written by the editor
    level.grid(7, 9) = -3;
    level.markerA = {7, 9};
    level.grid(20, 12) = 2;
    level.markerB = {20, 12};
    level.levelNumbers[2] = 4;
    level.levelNumbers[4] = 139;
    level.firstText = "KEEP ME";
    level.secondText = "AND ME";
    const Level taken = level;

    testing::scratchLevel() = Level{};
    ViewOriginState view{-5, 12};
    EXPECT_NE(testing::scratchLevel(), taken);
    testing::scratchLevel() = taken;
    EXPECT_EQ(testing::scratchLevel(), taken);
    EXPECT_EQ(testing::scratchLevel().grid(34, 30), 7);
    EXPECT_EQ(testing::scratchLevel().markerB, (CellPosition{20, 12}));
    EXPECT_EQ(testing::scratchLevel().secondText, "AND ME");
    EXPECT_EQ(view.column, -5);  // the view stays where it is
    EXPECT_EQ(view.row, 12);
}

}  // namespace
}  // namespace tessel
