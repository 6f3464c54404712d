// Held palette arrows and level-number boxes repeat on the virtual clock.
#include <gtest/gtest.h>

#include "app/editor.h"
#include "app/held_button_repeat.h"
#include "map/level.h"
#include "tests/app/main_loop_script.h"
#include "tests/support/headless_fixture.h"
#include "ui/toolbar_state.h"

namespace tessel {
namespace {

using testing::HeadlessTest;
using testing::runScript;
using testing::slotMouseX;
using testing::ToolbarMouseY;

TEST(HeldButtonRepeat, StartsAfterTheDelayThenTenASecond) {
    // The first repeat is due at 0.4 s and another each 0.1 s after, edges included: 1.0 s gives 1
    // + 6 = 7. In doubles (1.0 - 0.4) / 0.1 comes out just under 6, so plain truncation would lose
    // a repeat there.
    const struct {
        double held;
        int repeats;
    } cases[] = {{0.0, 0}, {0.39, 0}, {0.4, 1}, {0.49, 1}, {0.5, 2}, {1.0, 7}, {2.4, 21}};
    for (const auto& c : cases) EXPECT_EQ(repeatsDueAfter(c.held), c.repeats) << "held " << c.held << " s";
}

class HeldToolbarButton : public HeadlessTest {
protected:
    // Presses slot with the left or right button, holds it `seconds`, lets go.
    void hold(int slot, bool left, double seconds) {
        // The wait after the release lets the loop see the button up before the script ends.
        machine->moveTo(slotMouseX(slot), ToolbarMouseY)
            .buttons(left, !left)
            .wait(seconds)
            .buttons(false, false)
            .wait(0.2);
        runScript();
    }
};

// Each step is the click's own: the count is one click plus the repeats due.
TEST_F(HeldToolbarButton, ArrowsAndLevelNumbersStepAsOftenAsClicksWould) {
    // The times end 0.05 s past a repeat or well before the first, so no count hangs on an edge.
    // Held 1.05 s, the arrow steps once for the click and 7 times for the repeats, 8 in all; 0.65
    // s gives 1 + 3 = 4 steps and 0.55 s gives 1 + 2 = 3.
    const struct {
        const char* what;
        int slot;
        bool left;
        double seconds;
        // A plain function pointer, so the lambdas capture nothing and read the editor as it is
        // when called, after the script.
        int (*value)();
        int expected;
        // clang-format off
    } cases[] = {
        // clang-format on
        {"a short press on the forward arrow", 11, true, 0.2,
         [] { return int{testing::testEditor().toolbar.PieceScroll}; }, 1},
        {"the forward arrow held 1.05 s", 11, true, 1.05, [] { return int{testing::testEditor().toolbar.PieceScroll}; },
         8},
        {"the back arrow held 0.65 s", 1, true, 0.65, [] { return int{testing::testEditor().toolbar.PieceScroll}; },
         -4},
        {"the right button on an arrow", 11, false, 1.05, [] { return int{testing::testEditor().toolbar.PieceScroll}; },
         0},
        {"the first number held with the right button", 12, false, 0.65,
         [] { return int{testing::testEditor().level.levelNumbers[1]}; }, 17},
        {"the fourth number held 0.55 s", 16, true, 0.55,
         [] { return int{testing::testEditor().level.levelNumbers[4]}; }, 89},
        {"a palette piece held", 4, true, 1.05, [] { return int{testing::testEditor().toolbar.PieceScroll}; }, 0},
    };
    for (const auto& c : cases) {
        // Starts each case afresh; otherwise the scroll left by one case would add to the next.
        SetUp();
        hold(c.slot, c.left, c.seconds);
        EXPECT_EQ(c.value(), c.expected) << c.what;
    }
}

TEST_F(HeldToolbarButton, MovingOffTheButtonStopsTheRepeat) {
    // The pointer leaves after 0.25 s, before the first repeat is due at 0.4 s, and the button
    // then stays down for another second over a different slot.
    machine->moveTo(slotMouseX(11), ToolbarMouseY)
        .buttons(true, false)
        .wait(0.25)
        .moveTo(slotMouseX(5), ToolbarMouseY)
        .wait(1.0)
        .buttons(false, false)
        .wait(0.2);
    runScript();
    // Just the step of the click itself.
    EXPECT_EQ(testing::testEditor().toolbar.PieceScroll, 1);
}

}  // namespace
}  // namespace tessel
