// Idle tasks run in the editor's waits at their due time, whichever wait it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/idle_tasks.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "tests/platform/fresh_machine.h"

namespace tessel {
namespace {

TEST(IdleTasks, RunInTheWaitsAtTheirDueTimeAndNotBefore) {
    auto& machine = testing::freshMachine();
    machine.wait(5.0);  // a still pointer for the polls below
    std::vector<double> ranAt;
    const double start = machine.virtualSeconds();
    scheduleIdleTask("backup", 0.5, [&] { ranAt.push_back(machine.virtualSeconds() - start); });
    EXPECT_TRUE(idleTaskScheduled("backup"));
    EXPECT_NEAR(secondsToNextIdleTask(), 0.5, 0.01);
    // Clock-tick waits and idle mouse polls both serve it.
    while (machine.virtualSeconds() - start < 0.3) waitForClockTick(secondsNow());
    EXPECT_TRUE(ranAt.empty());
    while (machine.virtualSeconds() - start < 1.0) mousePoll();
    ASSERT_EQ(ranAt.size(), 1u);
    EXPECT_NEAR(ranAt[0], 0.5, 0.02);  // the wait was cut short for it
    EXPECT_FALSE(idleTaskScheduled("backup"));
    EXPECT_LT(secondsToNextIdleTask(), 0);
}

TEST(IdleTasks, ScheduleAgainMovesATaskAndCancelDropsIt) {
    auto& machine = testing::freshMachine();
    int runs = 0;
    scheduleIdleTask("backup", 0.1, [&] { ++runs; });
    scheduleIdleTask("backup", 2.0, [&] { runs += 10; });
    scheduleIdleTask("other", 0.2, [&] { ++runs; });
    cancelIdleTask("other");
    machine.wait(1.0);
    idleFor(1.0);
    runDueIdleTasks();
    EXPECT_EQ(runs, 0);
    idleFor(5.0);
    runDueIdleTasks();
    EXPECT_EQ(runs, 10);
}

TEST(IdleTasks, ATaskMayScheduleItselfAgainAndANewMachineForgetsThem) {
    auto& machine = testing::freshMachine();
    int runs = 0;
    std::function<void()> again = [&] {
        if (++runs < 3) scheduleIdleTask("tick", 0.1, again);
    };
    scheduleIdleTask("tick", 0.1, again);
    for (int i = 0; i < 20; ++i) idleFor(0.05);
    EXPECT_EQ(runs, 3);
    (void)machine;
    scheduleIdleTask("stale", 0.1, [&] { runs = -1; });
    testing::freshMachine();
    EXPECT_FALSE(idleTaskScheduled("stale"));
}

}  // namespace
}  // namespace tessel
