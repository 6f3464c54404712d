// The level's history on its own: steps kept only when the level changed,
// undo and redo as two lists, a stroke still in progress, and the step guard.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "map/level.h"
#include "map/level_history.h"
#include "map/map_grid.h"

namespace tessel {
namespace {

int stepsEnded = 0;

class LevelHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        stepsEnded = 0;
        history.setStepListener([] { ++stepsEnded; });
    }
    void step(int column, int code) {
        const LevelStep step(history, level);
        level.grid(column, 3) = static_cast<std::int16_t>(code);
    }

    LevelHistory history;
    Level level;
};

TEST_F(LevelHistoryTest, AnActionThatChangesNothingLeavesNoStep) {
    { const LevelStep step(history, level); }
    {
        const LevelStep step(history, level);
        level.grid(4, 4) = 12;
        level.grid(4, 4) = 0;  // back as it was
    }
    EXPECT_EQ(history.undoableSteps(), 0u);
    EXPECT_EQ(stepsEnded, 2) << "each ended step is news, changed or not";
    EXPECT_FALSE(history.undo(level));
    EXPECT_FALSE(history.redo(level));
}

TEST_F(LevelHistoryTest, UndoAndRedoWalkTheStepsAndANewStepDropsTheRedo) {
    step(2, 10);
    step(3, 11);
    ASSERT_TRUE(history.undo(level));
    EXPECT_EQ(level.grid(3, 3), 0);
    EXPECT_EQ(level.grid(2, 3), 10);
    ASSERT_TRUE(history.redo(level));
    EXPECT_EQ(level.grid(3, 3), 11);
    ASSERT_TRUE(history.undo(level));
    step(5, 12);
    EXPECT_EQ(history.redoableSteps(), 0u);
    EXPECT_FALSE(history.redo(level));
    EXPECT_EQ(history.undoableSteps(), 2u);
}

TEST_F(LevelHistoryTest, UndoDuringAStrokeTakesBackWhatItDidSoFarAndGoesOn) {
    step(2, 10);
    std::optional<LevelStep> stroke;
    stroke.emplace(history, level);
    level.grid(6, 3) = 20;
    ASSERT_TRUE(history.undo(level));
    EXPECT_EQ(level.grid(6, 3), 0);
    EXPECT_EQ(level.grid(2, 3), 10) << "only the stroke's part";
    EXPECT_TRUE(history.stepOpen()) << "the button is still held";
    level.grid(7, 3) = 21;
    stroke->end();
    EXPECT_FALSE(history.stepOpen());
    stroke.reset();
    EXPECT_EQ(history.undoableSteps(), 2u);
    EXPECT_EQ(history.redoableSteps(), 0u) << "the stroke went on: a new step";
}

TEST_F(LevelHistoryTest, EveryPartOfTheLevelCountsAsAChange) {
    {
        const LevelStep step(history, level);
        level.secondText = "X";
    }
    {
        const LevelStep step(history, level);
        level.levelNumbers[3] = 2;
    }
    {
        const LevelStep step(history, level);
        level.grid(0, 29) = 30;  // a ghost column alone
    }
    EXPECT_EQ(history.undoableSteps(), 3u);
    while (history.undo(level)) {}
    EXPECT_EQ(level.secondText, "");
    EXPECT_EQ(level.levelNumbers[3], 0);
    EXPECT_EQ(level.grid(0, 29), 0);
}

TEST_F(LevelHistoryTest, AThousandStepsAreKeptTheOldestDroppedFirst) {
    for (int i = 0; i < static_cast<int>(LevelHistoryDepth) + 5; ++i) {
        const LevelStep step(history, level);
        level.levelNumbers[4] = static_cast<std::int16_t>(i);
    }
    EXPECT_EQ(history.undoableSteps(), LevelHistoryDepth);
    int undone = 0;
    while (history.undo(level)) ++undone;
    EXPECT_EQ(undone, static_cast<int>(LevelHistoryDepth));
    EXPECT_EQ(level.levelNumbers[4], 4) << "the five oldest steps were dropped";
}

// A step begun inside another ends the outer one first, as the menu's
// commands do inside a toolbar click: the changes before it and inside it
// are two steps, and the outer guard then has nothing left to end.
TEST_F(LevelHistoryTest, AStepInsideAnotherEndsItFirst) {
    {
        const LevelStep outer(history, level);
        level.grid(2, 3) = 10;
        {
            const LevelStep inner(history, level);
            level.grid(3, 3) = 11;
        }
        EXPECT_FALSE(history.stepOpen());
    }
    EXPECT_EQ(history.undoableSteps(), 2u);
    EXPECT_EQ(stepsEnded, 2);
}

// An exception (the editor ending) passes through the guard without filing
// the step or telling the listener: nothing is written on the way out.
TEST_F(LevelHistoryTest, AnExceptionLeavesTheStepOpenAndUntold) {
    EXPECT_THROW(
        {
            const LevelStep step(history, level);
            level.grid(2, 3) = 10;
            throw std::runtime_error("ending");
        },
        std::runtime_error);
    EXPECT_TRUE(history.stepOpen());
    EXPECT_EQ(stepsEnded, 0);
    EXPECT_EQ(history.undoableSteps(), 0u);
}

}  // namespace
}  // namespace tessel
