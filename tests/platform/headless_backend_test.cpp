// The scripted test machine: virtual time, events in order, and the end of
// the script that lets a test drive an endless loop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "backends/headless/headless_backend.h"

namespace tessel {
namespace {

// These tests write a script of moves, buttons, keys, waits and calls onto a HeadlessBackend, then
// let virtual time pass through readPointer, secondsSinceMidnight and idle, and check what each
// look sees. A look costs pollStep seconds, while idle moves time by itself, so readings can be
// turned into seconds and back. Once the script is used up, a further readPointer throws
// ScriptEnded, which readUntilEnd counts up to. The at helper sets the start time and the cost of
// a look.
HeadlessBackend::Options at(double startSeconds, double pollStep = 0.001) {
    HeadlessBackend::Options options;
    options.startSeconds = startSeconds;
    options.pollStep = pollStep;
    return options;
}

// Reads the pointer until the script ends; returns how many readings came back.
int readUntilEnd(HeadlessBackend& machine, PointerReading& last) {
    // The limit turns a script that never ends into a failed test instead of a hang. The call that
    // throws assigns nothing, so last keeps the final reading that came back.
    for (int readings = 0; readings < 1000000; ++readings) {
        try {
            last = machine.readPointer();
        } catch (const ScriptEnded&) {
            return readings;
        }
    }
    ADD_FAILURE() << "the script never ended";
    return -1;
}

TEST(HeadlessTest, WithoutAScriptTheSecondReadingEndsTheRun) {
    HeadlessBackend machine;
    PointerReading last;
    // The first reading is served even with nothing scripted; the one after it throws.
    EXPECT_EQ(readUntilEnd(machine, last), 1);
}

TEST(HeadlessTest, TheLastEventIsSeenBeforeTheScriptEnds) {
    HeadlessBackend machine(at(1000.0));
    machine.moveTo(100, 50).buttons(true, false).wait(0.5).buttons(false, true).wait(0.25);
    PointerReading last;
    const int readings = readUntilEnd(machine, last);
    // The margin of 2 leaves room for the rounding of summed steps and for the looks at either
    // end.
    EXPECT_NEAR(readings, 750, 2);  // 0.75 s of 1 ms looks
    EXPECT_EQ(last.x, 100);
    EXPECT_EQ(last.y, 50);
    EXPECT_FALSE(last.left);
    EXPECT_TRUE(last.right);
    EXPECT_GE(machine.virtualSeconds(), 1000.75);
    EXPECT_TRUE(machine.scriptDone());
}

// A click made while the editor was not looking is kept: its press, then its
// release, then the state they left; a wait does not sleep while they wait.
TEST(HeadlessTest, AQuickClickIsReadAsItsPressThenItsRelease) {
    HeadlessBackend machine;
    machine.wait(1.0).quickClick(100, 50, false, 0.5);
    machine.idle(2.0);  // applies the click, outside any pointer reading
    const double applied = machine.virtualSeconds();
    machine.idle(2.0);
    // The comparison is exact because the second idle must not move time at all.
    EXPECT_EQ(machine.virtualSeconds(), applied) << "the wait slept over a kept click";
    const PointerReading press = machine.readPointer();
    EXPECT_TRUE(press.right);
    EXPECT_FALSE(press.left);
    EXPECT_EQ(press.x, 100);
    EXPECT_EQ(press.y, 50);
    EXPECT_FALSE(machine.readPointer().right);
    PointerReading last;
    readUntilEnd(machine, last);
    EXPECT_FALSE(last.right);
    EXPECT_EQ(last.x, 100);
}

TEST(HeadlessTest, AnEventAppliedWhileIdlingIsStillReadOnce) {
    HeadlessBackend machine;
    machine.wait(1.0).buttons(true, false);
    machine.idle(2.0);  // applies the press, outside any pointer reading
    EXPECT_TRUE(machine.readPointer().left);
    // With the press handed out and the script empty, the next reading ends the run instead of
    // repeating the press.
    EXPECT_THROW(machine.readPointer(), ScriptEnded);
}

TEST(HeadlessTest, EventsHappenInOrderAtTheirTimes) {
    HeadlessBackend machine(at(0.0, 0.1));
    machine.moveTo(10, 10).wait(1.0).moveTo(20, 20).wait(1.0).moveTo(30, 30).wait(1.0);
    struct Sample {
        int afterReadings;
        int x;
    };
    // At 0.1 s a look, the move at 1.0 s falls around the tenth reading. The samples at 9 and 11
    // stand on either side of it, so rounding of the summed steps cannot decide the result.
    const Sample samples[] = {{1, 10}, {9, 10}, {11, 20}, {19, 20}, {21, 30}};
    int done = 0;
    PointerReading reading;
    for (const Sample& s : samples) {
        // The count runs on from sample to sample, so afterReadings is a total and the samples
        // must be in ascending order.
        while (done < s.afterReadings) {
            reading = machine.readPointer();
            ++done;
        }
        EXPECT_EQ(reading.x, s.x) << "after " << s.afterReadings << " readings";
    }
}

TEST(HeadlessTest, ScriptWrittenLaterCountsFromThen) {
    HeadlessBackend machine(at(0.0));
    // Time stands at 100 when the script is written, so the move is due at about 101. Counted from
    // the start at 0 it would be overdue, and the first reading below would already give 5.
    machine.idle(100.0);
    machine.wait(1.0).moveTo(5, 5);
    EXPECT_EQ(machine.readPointer().x, 0);
    machine.idle(1.0);
    EXPECT_EQ(machine.readPointer().x, 5);
}

TEST(HeadlessTest, PositionsAreClampedToTheScreen) {
    HeadlessBackend machine;
    machine.moveTo(-5, 500);
    PointerReading reading = machine.readPointer();
    EXPECT_EQ(reading.x, 0);
    EXPECT_EQ(reading.y, 199);
    // A warp is held to the same range as a scripted move, 0 to 639 across and 0 to 199 down.
    machine.warpPointer(700, -1);
    EXPECT_EQ(machine.pointer().x, 639);
    EXPECT_EQ(machine.pointer().y, 0);
}

TEST(HeadlessTest, ClickPressesHoldsAndReleases) {
    HeadlessBackend machine(at(0.0, 0.01));
    // The false picks the right button, and the press is due at once, so the first reading already
    // shows it.
    machine.click(300, 40, false, 0.1, 0.1);
    PointerReading first = machine.readPointer();
    EXPECT_EQ(first.x, 300);
    EXPECT_TRUE(first.right);
    EXPECT_FALSE(first.left);
    PointerReading last;
    readUntilEnd(machine, last);
    EXPECT_FALSE(last.right);
}

TEST(HeadlessTest, CallsRunOnlyInsideAPoll) {
    HeadlessBackend machine;
    bool ran = false;
    machine.call([&] { ran = true; }).moveTo(9, 9);
    // Neither a look at the clock nor an idle second may run the call; only the pointer reading
    // further down does, and that same reading then applies the move queued behind it.
    machine.secondsSinceMidnight();
    machine.idle(1.0);
    EXPECT_FALSE(ran);
    EXPECT_EQ(machine.pointer().x, 0);  // later events wait behind the call
    machine.readPointer();
    EXPECT_TRUE(ran);
    EXPECT_EQ(machine.pointer().x, 9);
}

TEST(HeadlessTest, UnreadKeysHoldOffTheEndForAWhile) {
    HeadlessBackend::Options options = at(0.0);
    // Half a second of grace at 1 ms a look gives the 500 readings expected below, after which the
    // run ends although both keys are still waiting.
    options.keyGrace = 0.5;
    HeadlessBackend machine(options);
    machine.typeText("AB");
    PointerReading last;
    const int readings = readUntilEnd(machine, last);
    EXPECT_NEAR(readings, 500, 2);
    EXPECT_EQ(machine.keysWaiting(), 2u);

    HeadlessBackend reader(options);
    reader.typeText("AB");
    reader.readPointer();
    EXPECT_EQ(reader.nextKey(), KeyPress{"A"});
    EXPECT_EQ(reader.nextKey(), KeyPress{"B"});
    EXPECT_EQ(reader.nextKey(), std::nullopt);
    // With both keys taken there is no grace to wait out: one more reading comes back and the next
    // one throws.
    reader.readPointer();
    EXPECT_THROW(reader.readPointer(), ScriptEnded);
}

TEST(HeadlessTest, TimeOfDayWrapsAtMidnight) {
    // With a pollStep of 0 the looks cost no time, so only idle moves the clock: 86399.9 + 0.2 =
    // 86400.1, which is 0.1 past midnight.
    HeadlessBackend machine(at(86399.9, 0.0));
    EXPECT_NEAR(machine.secondsSinceMidnight(), 86399.9, 1e-6);
    machine.idle(0.2);
    EXPECT_NEAR(machine.secondsSinceMidnight(), 0.1, 1e-6);
    EXPECT_NEAR(machine.virtualSeconds(), 86400.1, 1e-6);  // virtual time itself runs on
}

TEST(HeadlessTest, TheFirstLookSeesTheStartTimeAndTimeMovesOnAfterIt) {
    HeadlessBackend machine(at(86399.999, 0.001));
    EXPECT_NEAR(machine.secondsSinceMidnight(), 86399.999, 1e-6);
    // The first look returned the start time and then added its 1 ms, so this one sees midnight.
    // It and the pointer reading add 1 ms each, which makes the 0.002 below.
    EXPECT_NEAR(machine.secondsSinceMidnight(), 0.0, 1e-6);
    machine.readPointer();
    EXPECT_NEAR(machine.secondsSinceMidnight(), 0.002, 1e-6);
}

TEST(HeadlessTest, CloseRequestIsAnEvent) {
    HeadlessBackend machine;
    // The close waits its turn in the script like any other event, so it is not seen until time
    // has passed 0.5 s.
    machine.wait(0.5).requestClose();
    EXPECT_FALSE(machine.quitRequested());
    machine.idle(1.0);
    EXPECT_TRUE(machine.quitRequested());
}

TEST(HeadlessTest, NoPointerOption) {
    HeadlessBackend::Options options;
    options.pointerPresent = false;
    EXPECT_FALSE(HeadlessBackend(options).pointerPresent());
    EXPECT_TRUE(HeadlessBackend().pointerPresent());
}

}  // namespace
}  // namespace tessel
