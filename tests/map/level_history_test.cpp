// The level's history on its own: steps kept only when the level changed,
// undo and redo as two lists, and a stroke still in progress.
#include <gtest/gtest.h>

#include "map/level.h"
#include "map/level_history.h"
#include "map/map_grid.h"

namespace tessel {
namespace {

class LevelHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetLevel();
        clearLevelHistory();
    }
    void TearDown() override { clearLevelHistory(); }
    static void step(int column, int code) {
        beginLevelStep();
        MapGrid(column, 3) = static_cast<std::int16_t>(code);
        endLevelStep();
    }
};

TEST_F(LevelHistoryTest, AnActionThatChangesNothingLeavesNoStep) {
    beginLevelStep();
    endLevelStep();
    beginLevelStep();
    MapGrid(4, 4) = 12;
    MapGrid(4, 4) = 0;  // back as it was
    endLevelStep();
    EXPECT_EQ(undoableSteps(), 0u);
    EXPECT_FALSE(undoLevelStep());
    EXPECT_FALSE(redoLevelStep());
}

TEST_F(LevelHistoryTest, UndoAndRedoWalkTheStepsAndANewStepDropsTheRedo) {
    step(2, 10);
    step(3, 11);
    ASSERT_TRUE(undoLevelStep());
    EXPECT_EQ(MapGrid(3, 3), 0);
    EXPECT_EQ(MapGrid(2, 3), 10);
    ASSERT_TRUE(redoLevelStep());
    EXPECT_EQ(MapGrid(3, 3), 11);
    ASSERT_TRUE(undoLevelStep());
    step(5, 12);
    EXPECT_EQ(redoableSteps(), 0u);
    EXPECT_FALSE(redoLevelStep());
    EXPECT_EQ(undoableSteps(), 2u);
}

TEST_F(LevelHistoryTest, UndoDuringAStrokeTakesBackWhatItDidSoFarAndGoesOn) {
    step(2, 10);
    beginLevelStep();
    MapGrid(6, 3) = 20;
    ASSERT_TRUE(undoLevelStep());
    EXPECT_EQ(MapGrid(6, 3), 0);
    EXPECT_EQ(MapGrid(2, 3), 10) << "only the stroke's part";
    EXPECT_TRUE(levelStepOpen()) << "the button is still held";
    MapGrid(7, 3) = 21;
    endLevelStep();
    EXPECT_EQ(undoableSteps(), 2u);
    EXPECT_EQ(redoableSteps(), 0u) << "the stroke went on: a new step";
}

TEST_F(LevelHistoryTest, EveryPartOfTheLevelCountsAsAChange) {
    beginLevelStep();
    SecondText = "X";
    endLevelStep();
    beginLevelStep();
    LevelNumbers[3] = 2;
    endLevelStep();
    beginLevelStep();
    MapGrid(0, 29) = 30;  // a ghost column alone
    endLevelStep();
    EXPECT_EQ(undoableSteps(), 3u);
    while (undoLevelStep()) {
    }
    EXPECT_EQ(SecondText, "");
    EXPECT_EQ(LevelNumbers[3], 0);
    EXPECT_EQ(MapGrid(0, 29), 0);
}

TEST_F(LevelHistoryTest, AThousandStepsAreKeptTheOldestDroppedFirst) {
    for (int i = 0; i < static_cast<int>(LevelHistoryDepth) + 5; ++i) {
        beginLevelStep();
        LevelNumbers[4] = static_cast<std::int16_t>(i);
        endLevelStep();
    }
    EXPECT_EQ(undoableSteps(), LevelHistoryDepth);
    int undone = 0;
    while (undoLevelStep()) ++undone;
    EXPECT_EQ(undone, static_cast<int>(LevelHistoryDepth));
    EXPECT_EQ(LevelNumbers[4], 4) << "the five oldest steps were dropped";
}

}  // namespace
}  // namespace tessel
