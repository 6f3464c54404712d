// How often the editor wakes while it waits, state by state, over ten virtual
// seconds with the pointer still: a quiet state sleeps until input, a state
// with timed work wakes at that work's pace and no more, and the picture and
// pacing stay what they are.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/editor.h"
#include "map/view_origin.h"
#include "platform/idle_tasks.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/scratch_folder.h"
#include "ui/screen_positions.h"

namespace tessel {
namespace {

using testing::installHeadless;

constexpr double Settle = 0.5;   // into the state, before counting
constexpr double Window = 10.0;  // counted
constexpr double TicksPerSecond = 18.2065;
constexpr int DarkGrey = 8;  // button and box outlines

bool messageBoxUp(const HeadlessBackend& m, int rows) {
    return m.framePixel(117, 8 * rows + 127) == DarkGrey && m.framePixel(204, 8 * rows + 127) == DarkGrey;
}
bool menuUp(const HeadlessBackend& m) {
    return m.framePixel(101, 78) == DarkGrey && m.framePixel(218, 163) == DarkGrey;
}
bool textEntryUp(const HeadlessBackend& m) {
    return m.framePixel(71, 120) == DarkGrey && m.framePixel(248, 120) == DarkGrey;
}
bool mapOnly(const HeadlessBackend& m) { return !menuUp(m) && !messageBoxUp(m, 0) && !messageBoxUp(m, 1); }

struct WaitCase {
    std::string name;
    std::function<void(HeadlessBackend&)> enter;  // from start-up, with the title box up
    std::function<bool(const HeadlessBackend&)> shows;
    long minWakeUps, maxWakeUps;  // over the window
    long minPresents, maxPresents;
    int minBeeps = 0, maxBeeps = 0;
    std::function<void()> afterwards = [] {};
};

// Keys typed before the box has opened are discarded, as the box always did.
void dismissTitle(HeadlessBackend& m) { m.wait(0.3).key("\r").wait(0.2); }
void toMainLoop(HeadlessBackend& m, int x, int y) {
    dismissTitle(m);
    m.moveTo(x, y);
}
void toMainLoop(HeadlessBackend& m, MousePoint p) { toMainLoop(m, p.x, p.y); }
void openMenu(HeadlessBackend& m) {
    dismissTitle(m);
    m.click(slotPoint(17)).moveTo(320, 100);
}

// The editor whose view it is, while it runs; where its view stood when
// counting began and when it ended.
const Editor* running = nullptr;
int columnAtStart = 0;
ViewOriginState viewAtEnd;

// The view moved `direction` one column per clock tick all through the
// window (the map repeats every 32 columns, so the count is seen modulo 32).
void movedAColumnATick(int direction) {
    const int moved = (((viewAtEnd.column - columnAtStart) * direction) % 32 + 32) % 32;
    const int steps = static_cast<int>(Window * TicksPerSecond) % 32;
    EXPECT_TRUE(moved == steps || moved == (steps + 1) % 32) << moved << " columns, not " << steps;
}

// Where nothing is pending the editor sleeps until input (a signal to end
// wakes it as input does): the one wake-up is for the input that ends the
// window. Nothing to show.
constexpr long QuietWakes = 1;
// A step of the view each clock tick, with one wake-up for its tick wait.
constexpr long Steps = static_cast<long>(Window * TicksPerSecond);
// A held palette arrow or level number steps ten times a second.
constexpr long HeldSteps = static_cast<long>(Window * 10);
// A level that keeps changing has its recovery file written a second after a
// change, at most once a second.
constexpr long RecoveryWrites = static_cast<long>(Window) + 1;
// A held button acts again every 10 ms.
constexpr long Repeats = static_cast<long>(Window / 0.01);

const WaitCase waitCases[] = {
    {"TitleBox", [](HeadlessBackend& m) { m.moveTo(320, 60); }, [](const auto& m) { return messageBoxUp(m, 1); }, 0,
     QuietWakes, 0, 0},
    {"MainLoopIdle", [](HeadlessBackend& m) { toMainLoop(m, 320, 100); }, mapOnly, 0, QuietWakes, 0, 0},
    // (On an empty map some steps show the same picture: no more presents than steps.)
    {"LeftEdge", [](HeadlessBackend& m) { toMainLoop(m, 0, 100); }, mapOnly, Steps - 2, Steps + QuietWakes, 1,
     Steps + 2, 0, 0, [] { movedAColumnATick(-1); }},
    {"RightEdge", [](HeadlessBackend& m) { toMainLoop(m, 639, 100); }, mapOnly, Steps - 2, Steps + QuietWakes, 1,
     Steps + 2, 0, 0, [] { movedAColumnATick(+1); }},
    {"TopLeftCorner", [](HeadlessBackend& m) { toMainLoop(m, 0, 0); }, mapOnly, Steps - 2, Steps + QuietWakes, 1,
     Steps + 2, 0, 0,
     [] {
         movedAColumnATick(-1);
         EXPECT_EQ(viewAtEnd.row, 0);
     }},
    // The row is 0 already: nothing moves, so nothing wakes.
    {"TopEdgeAtTheFirstRow", [](HeadlessBackend& m) { toMainLoop(m, 320, 0); }, mapOnly, 0, QuietWakes, 0, 0},
    // The row runs down to 20 (some steps fall in the settling time), then stops.
    {"BottomEdge", [](HeadlessBackend& m) { toMainLoop(m, 320, 199); }, mapOnly, 1, 20 + QuietWakes, 1, 20, 0, 0,
     [] { EXPECT_EQ(viewAtEnd.row, 20); }},
    // Outside the window without a button the view stays, and so does the editor.
    {"PointerOutsideTheWindow",
     [](HeadlessBackend& m) {
         toMainLoop(m, 0, 100);
         m.leaveWindow();
     },
     mapOnly, 0, QuietWakes, 0, 0},
    {"LeftButtonHeldOnTheMap",
     [](HeadlessBackend& m) {
         toMainLoop(m, viewCellPoint(3, 6));
         m.buttons(true, false);
     },
     mapOnly, Repeats - 10, Repeats + 10, 0, 0},
    // Piece 3 belongs to the inner rows: the bell rings on every repeat.
    {"RefusedPieceHeldOnTheMap",
     [](HeadlessBackend& m) {
         toMainLoop(m, viewCellPoint(3, 0));
         m.buttons(true, false);
     },
     mapOnly, Repeats - 10, Repeats + 10, 0, 0, static_cast<int>(Repeats) - 10, static_cast<int>(Repeats) + 10},
    {"RightButtonHeldOnTheMap",
     [](HeadlessBackend& m) {
         toMainLoop(m, viewCellPoint(5, 5));
         m.buttons(false, true);
     },
     mapOnly, Repeats - 10, Repeats + 10, 0, 0},
    // A palette piece acts once and then waits for the release.
    {"ButtonHeldOnAToolbarSlot",
     [](HeadlessBackend& m) {
         toMainLoop(m, slotPoint(4));
         m.buttons(true, false);
     },
     mapOnly, 0, QuietWakes, 0, 0},
    // A level number steps ten times a second, each step waiting out its
    // clock tick: about two wake-ups and two pictures (its flash) a step, and
    // as the level keeps changing, the recovery file's write at most once a
    // second.
    {"LevelNumberHeld",
     [](HeadlessBackend& m) {
         toMainLoop(m, slotPoint(12));
         m.buttons(true, false);
     },
     mapOnly, HeldSteps - 2, 2 * HeldSteps + RecoveryWrites + QuietWakes, HeldSteps - 2, 2 * HeldSteps + 2},
    {"Menu", openMenu, menuUp, 0, QuietWakes, 0, 0},
    {"TextEntry",
     [](HeadlessBackend& m) {
         openMenu(m);
         m.click(menuEntryPoint(2)).moveTo(320, 60);
     },
     textEntryUp, 0, QuietWakes, 0, 0},
    {"ErrorBox",
     [](HeadlessBackend& m) {
         openMenu(m);
         m.click(menuEntryPoint(1)).wait(0.1).typeText("nosuch.map").key("\r").wait(0.2).moveTo(320, 60);
     },
     [](const auto& m) { return messageBoxUp(m, 0); }, 0, QuietWakes, 0, 0},
};

class IdleWakeUps : public ::testing::TestWithParam<WaitCase> {};

TEST_P(IdleWakeUps, WakeOnlyForInputAndTimedWork) {
    const WaitCase& c = GetParam();
    const testing::ScratchFolder folder;  // no recovery files of other runs
    testing::InFolder here(folder.path());
    testing::writeBytes("default.pcx", testing::readBytes(testing::sheetPath()));
    HeadlessBackend::Options options;
    options.pollStep = 1e-5;  // looks cost next to nothing, as on a real machine
    HeadlessBackend& machine = installHeadless(options);
    c.enter(machine);
    long wakeUps = 0, presents = 0;
    int beeps = 0;
    double start = 0;
    bool shownBeforeCounting = false, shownAfter = false;
    machine.wait(Settle).call([&] {
        start = machine.virtualSeconds();
        wakeUps = machine.wakeUpCount();
        presents = machine.presentCount();
        beeps = machine.beepCount();
        shownBeforeCounting = c.shows(machine);
        columnAtStart = running->ViewOrigin.column;
    });
    machine.wait(Window).call([&] {
        // Either call may wait out a clock tick of a redraw.
        EXPECT_NEAR(machine.virtualSeconds() - start, Window, 0.06);
        wakeUps = machine.wakeUpCount() - wakeUps;
        presents = machine.presentCount() - presents;
        beeps = machine.beepCount() - beeps;
        shownAfter = c.shows(machine);
        viewAtEnd = running->ViewOrigin;
    });
    EXPECT_THROW(runEditor({}, [](Editor& e) { running = &e; }), ScriptEnded);
    running = nullptr;
    EXPECT_TRUE(shownBeforeCounting) << "the state's picture is on the screen before the editor sleeps";
    EXPECT_TRUE(shownAfter);
    RecordProperty("wakeUps", std::to_string(wakeUps));
    RecordProperty("presents", std::to_string(presents));
    EXPECT_GE(wakeUps, c.minWakeUps);
    EXPECT_LE(wakeUps, c.maxWakeUps);
    EXPECT_GE(presents, c.minPresents);
    EXPECT_LE(presents, c.maxPresents);
    EXPECT_GE(beeps, c.minBeeps);
    EXPECT_LE(beeps, c.maxBeeps);
    c.afterwards();
}

INSTANTIATE_TEST_SUITE_P(States, IdleWakeUps, ::testing::ValuesIn(waitCases),
                         [](const auto& info) { return info.param.name; });

// A quiet state's picture reaches the screen when it is drawn, not when the
// next input wakes the editor.
TEST(IdleWake, APictureDrawnInAnswerToInputIsShownBeforeTheEditorSleeps) {
    const testing::ScratchFolder folder;
    testing::InFolder here(folder.path());
    testing::writeBytes("default.pcx", testing::readBytes(testing::sheetPath()));
    HeadlessBackend& machine = installHeadless();
    openMenu(machine);
    double shownAt = -1, lookedAt = -1;
    machine.wait(Settle).call([&] {
        shownAt = machine.lastPresentSeconds();
        lookedAt = machine.virtualSeconds();
    });
    EXPECT_THROW(runEditor(), ScriptEnded);
    EXPECT_LT(shownAt, lookedAt - Settle + 0.05);
}

// Work scheduled for idle time runs at its time in a sleeping main loop, and
// costs the one wake-up it needs.
TEST(IdleWake, AnIdleTaskRunsAtItsTimeInASleepingLoop) {
    const testing::ScratchFolder folder;
    testing::InFolder here(folder.path());
    testing::writeBytes("default.pcx", testing::readBytes(testing::sheetPath()));
    HeadlessBackend::Options options;
    options.pollStep = 1e-5;
    HeadlessBackend& machine = installHeadless(options);
    toMainLoop(machine, 320, 100);
    double scheduledAt = 0, ranAt = -1;
    long wakeUps = 0;
    machine.wait(Settle).call([&] {
        scheduledAt = machine.virtualSeconds();
        wakeUps = machine.wakeUpCount();
        scheduleIdleTask("backup", 3.5, [&] { ranAt = machine.virtualSeconds(); });
    });
    machine.wait(Window).call([&] { wakeUps = machine.wakeUpCount() - wakeUps; });
    EXPECT_THROW(runEditor(), ScriptEnded);
    EXPECT_NEAR(ranAt - scheduledAt, 3.5, 0.001);
    EXPECT_LE(wakeUps, QuietWakes + 1);
}

}  // namespace
}  // namespace tessel
