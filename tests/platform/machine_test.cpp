// The clock in ticks, clock waits (also across midnight), keys, the close
// button, the bell and the text screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/service_error.h"
#include "tests/platform/fresh_machine.h"

namespace tessel {
namespace {

constexpr double Tick = 1 / 18.2065;

HeadlessBackend& machineAt(double startSeconds, double pollStep = 0.0) {
    HeadlessBackend::Options options;
    options.startSeconds = startSeconds;
    options.pollStep = pollStep;
    return testing::freshMachine(options);
}

TEST(ClockTest, ReadingsAreWholeTicksAtOrBelowTheTimeOfDay) {
    struct Case {
        double timeOfDay;
        double expected;
    };
    const Case cases[] = {
        {0.0, 0.0},
        {0.054, 0.0},      // just before the first tick
        {0.0550, Tick},    // just after it
        {1.0, 18 * Tick},  // 18.2 ticks a second
        {43200.0, 786520 * Tick},
        {86399.99, 1573041 * Tick},
    };
    for (const Case& c : cases) {
        machineAt(c.timeOfDay);
        EXPECT_NEAR(secondsNow(), c.expected, 1e-9) << c.timeOfDay;
    }
}

TEST(ClockTest, ReadingsWithinOneTickAreEqual) {
    machineAt(100.0, 0.0005);
    const double first = secondsNow();
    int sameReadings = 0;
    while (secondsNow() == first) ++sameReadings;
    // About 0.055 s of 0.5 ms looks, less what the first tick had used up.
    EXPECT_GT(sameReadings, 5);
    EXPECT_LT(sameReadings, 111);
}

// Counts what a wait asks of the machine.
class IdleCounter : public HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;
    void idle(double maxSeconds) override {
        ++idles;
        HeadlessBackend::idle(maxSeconds);
    }
    int idles = 0;
};

TEST(ClockTest, WaitSleepsOnceToTheNextTick) {
    HeadlessBackend::Options options;
    options.startSeconds = 500.0;
    options.pollStep = 1e-7;  // looks cost almost nothing: only idling moves time
    auto& machine = testing::freshMachine<IdleCounter>(options);
    const double t = secondsNow();
    waitForClockTick(t);
    EXPECT_NEAR(secondsNow() - t, Tick, 1e-6);
    // One sleep that ends at the tick: no polling on the way.
    EXPECT_EQ(machine.idles, 1);
    EXPECT_EQ(machine.wakeUpCount(), 1);
}

TEST(ClockTest, WaitsEndAcrossMidnight) {
    machineAt(86399.95, 0.001);
    std::vector<double> readings{secondsNow()};
    for (int i = 0; i < 4; ++i) {
        waitForClockTick(readings.back());
        readings.push_back(secondsNow());
    }
    EXPECT_GT(readings[0], 86399.9);
    EXPECT_LT(readings.back(), 1.0);  // the clock fell back to 0 and the waits still ended
    for (std::size_t i = 1; i < readings.size(); ++i) EXPECT_NE(readings[i], readings[i - 1]);
}

TEST(ClockTest, WaitForAReadingThatIsNotTheClockReturnsAtOnce) {
    auto& machine = machineAt(3000.0, 0.001);
    const double before = machine.virtualSeconds();
    waitForClockTick(-1.0);
    EXPECT_LT(machine.virtualSeconds() - before, 0.01);
}

TEST(KeyTest, KeysComeOneAtATimeInOrder) {
    auto& machine = testing::freshMachine();
    const std::string left("\0K", 2);
    machine.typeText("A1").key(left).key("\r");
    EXPECT_EQ(pollKey(), "A");
    EXPECT_EQ(pollKey(), "1");
    EXPECT_EQ(pollKey(), left);
    EXPECT_EQ(pollKey(), "\r");
    EXPECT_EQ(pollKey(), "");
}

TEST(KeyTest, CtrlKeysReachOnlyTheReaderOfModifiers) {
    auto& machine = testing::freshMachine();
    machine.typeText("A").ctrlKey('z').ctrlKey('Z', true).typeText("B");
    // A dialog's reading passes over the Ctrl keys, as they never typed a character.
    EXPECT_EQ(pollKey(), "A");
    EXPECT_EQ(pollKey(), "B");
    EXPECT_EQ(pollKey(), "");
    machine.ctrlKey('z').ctrlKey('z', true).key("\r");
    EXPECT_EQ(pollKeyPress(), (KeyPress{"\x1a", true, false}));
    EXPECT_EQ(pollKeyPress(), (KeyPress{"\x1a", true, true}));
    EXPECT_EQ(pollKeyPress(), KeyPress{"\r"});
    EXPECT_EQ(pollKeyPress(), std::nullopt);
}

TEST(KeyTest, ClosingTheWindowInterruptsTheKeyboard) {
    auto& machine = testing::freshMachine();
    EXPECT_EQ(pollKey(), "");
    machine.requestClose();
    machine.readPointer();  // the close arrives with the next look at the machine
    EXPECT_THROW(pollKey(), CloseRequested);
}

TEST(TextScreenTest, BellAndTextLinesReachTheMachine) {
    auto& machine = testing::freshMachine();
    beep();
    beep();
    EXPECT_EQ(machine.beepCount(), 2);
    printLine("EARLIER");
    enterTextMode();
    printLine("MOUSE IS REQUIRED");
    EXPECT_TRUE(machine.inTextMode());
    EXPECT_EQ(machine.printedLines(), std::vector<std::string>{"MOUSE IS REQUIRED"});
}

TEST(BackendTest, UsingTheMachineWithoutABackendSaysSo) {
    installBackend(nullptr);
    try {
        secondsNow();
        FAIL() << "no error without a backend";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("backend"), std::string::npos);
    }
}

}  // namespace
}  // namespace tessel
