// Presentation hands the backend a frame only when the picture changed.
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "tests/platform/fresh_machine.h"

namespace tessel {
namespace {

// A machine with the screen open and the cursor hidden, so frames are the page itself.
HeadlessBackend& openedMachine() {
    auto& machine = testing::freshMachine();
    mouseReset();
    openScreen();
    return machine;
}

TEST(DisplayTest, OnlyChangesArePresented) {
    auto& machine = openedMachine();
    EXPECT_EQ(machine.presentCount(), 1);  // the new, black screen
    struct Step {
        const char* name;
        void (*action)();
        bool presents;
    };
    // clang-format off
    const Step steps[] = {
        {"unchanged page", [] { showPage(); }, false},
        {"drawn pixel", [] { setPixel(3, 4, 9); showPage(); }, true},
        {"same pixel again", [] { setPixel(3, 4, 9); showPage(); }, false},
        {"first pixel of the page", [] { setPixel(0, 0, 7); showPage(); }, true},
        {"last pixel of the page", [] { setPixel(319, 199, 7); showPage(); }, true},
        {"drawn but not shown", [] { setPixel(5, 5, 1); presentVisiblePage(); }, false},
        {"palette only", [] { setPalette(0, 2); presentVisiblePage(); }, true},
        {"same palette, earlier pixel shown", [] { setPalette(0, 2); showPage(); }, true},
        {"nothing", [] { showPage(); }, false},
    };
    // clang-format on
    for (const Step& step : steps) {
        const long before = machine.presentCount();
        step.action();
        EXPECT_EQ(machine.presentCount() - before, step.presents ? 1 : 0) << step.name;
    }
}

TEST(DisplayTest, FrameIsTheVisiblePageThroughThePalette) {
    auto& machine = openedMachine();
    fillBox(10, 10, 20, 20, 13);
    setPalette(13, 8);
    showPage();
    ASSERT_EQ(machine.lastFrame().size(), static_cast<std::size_t>(ScreenWidth * ScreenHeight));
    EXPECT_EQ(machine.framePixel(15, 15), 13);
    EXPECT_EQ(machine.framePixel(9, 9), 0);
    EXPECT_EQ(machine.lastColours()[13], StandardColours[8]);
}

TEST(DisplayTest, ANewMachineGetsTheFrameEvenIfThePictureIsTheSame) {
    openedMachine();
    showPage();
    auto& second = testing::freshMachine();
    showPage();  // same black page, but this machine has never shown it
    EXPECT_EQ(second.presentCount(), 1);
}

}  // namespace
}  // namespace tessel
