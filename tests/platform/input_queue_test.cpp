// The input every backend keeps until the editor takes it: what a reading is
// handed, and what goes when the user works elsewhere.
#include "platform/input_queue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tessel {
namespace {

// An InputQueue is used here on its own, with no machine behind it. Keys, wheel turns and button
// changes go in through the add calls and come out through takeKey, handOutWheel and
// takeButtonChange, each kind kept apart from the others. The tests fix what is merged, what is
// dropped and what is handed over just once.
TEST(InputQueue, KeysComeInOrderAndAHeldKeysRepeatWaitsForTheEditor) {
    InputQueue queue;
    // The length is given because the code begins with a zero byte, at which a plain literal would
    // end as an empty string.
    const KeyPress right{std::string("\0M", 2)};
    EXPECT_TRUE(queue.addKey(right));
    EXPECT_FALSE(queue.addKey(right, true)) << "the key still waits last: its repeat is dropped";
    EXPECT_TRUE(queue.addKey(KeyPress{"a"}));
    EXPECT_TRUE(queue.addKey(KeyPress{"a"}, false)) << "a new press always counts";
    EXPECT_EQ(queue.keysWaiting(), 3u);
    EXPECT_EQ(queue.takeKey(), right);
    EXPECT_EQ(queue.takeKey(), KeyPress{"a"});
    EXPECT_EQ(queue.takeKey(), KeyPress{"a"});
    EXPECT_EQ(queue.takeKey(), std::nullopt);
    EXPECT_TRUE(queue.addKey(right, true)) << "a repeat after the key was taken counts";
}

TEST(InputQueue, WheelNotchesAddUpAndAreHandedOutOnce) {
    InputQueue queue;
    queue.addWheel(WheelTurn{2, 0, false});
    queue.addWheel(WheelTurn{-1, 3, true});
    PointerReading first;
    queue.handOutWheel(first);
    // The turns are summed for each direction: 2 - 1 = 1 down and 0 + 3 = 3 right.
    EXPECT_EQ(first.wheelDown, 1);
    EXPECT_EQ(first.wheelRight, 3);
    EXPECT_TRUE(first.wheelShift) << "Shift as the last turn had it";
    PointerReading second;
    queue.handOutWheel(second);
    EXPECT_EQ(second.wheelDown, 0);
    EXPECT_EQ(second.wheelRight, 0);
}

TEST(InputQueue, AButtonChangeKeepsItsReadingWithoutWheelNotches) {
    InputQueue queue;
    PointerReading press;
    press.x = 100;
    press.left = true;
    press.wheelDown = 4;
    queue.addButtonChange(press);
    queue.addWheel(WheelTurn{1, 0, false});
    std::optional<PointerReading> change = queue.takeButtonChange();
    // Stops the test here if nothing was kept, since the lines below dereference the optional.
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->left);
    EXPECT_EQ(change->x, 100);
    queue.handOutWheel(*change);
    EXPECT_EQ(change->wheelDown, 1) << "the notches counted by the queue, not those of the kept reading";
    EXPECT_FALSE(queue.buttonChangesWaiting());
}

TEST(InputQueue, AParkedPointerLeavesTheBorderHoldsNoButtonAndForgetsKeptChanges) {
    InputQueue queue;
    PointerReading press;
    press.left = true;
    queue.addButtonChange(press);
    PointerReading reading;
    reading.x = 0;
    reading.y = 199;
    reading.right = true;
    // park changes the reading in place: x goes from 0 to 16, y from 199 to 191, and the held
    // right button is let go. The press queued earlier is dropped too, so it cannot turn up in a
    // later reading.
    queue.park(reading);
    EXPECT_EQ(reading.x, 16);
    EXPECT_EQ(reading.y, 191);
    EXPECT_FALSE(reading.left || reading.right);
    EXPECT_FALSE(queue.buttonChangesWaiting());
}

}  // namespace
}  // namespace tessel
