// The one installed machine: each backend gets a machine of its own, and a
// program without a backend (tessel-render) still draws.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "backends/headless/headless_backend.h"
#include "platform/emulated_machine.h"
#include "platform/frame_overlay.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/wait_for_input.h"
#include "tests/platform/fresh_machine.h"

namespace tessel {
namespace {

// installBackend replaces the whole machine, and these tests check what that leaves behind. The
// first changes the state of one machine, installs another and expects the starting values; the
// second times the first waitForInput on a new machine; the third installs no backend and
// separates the calls that still work from those that throw.
TEST(InstalledMachineTest, ANewBackendStartsAMachineWithNothingOfTheOneBefore) {
    testing::freshMachine();
    openScreen();
    // These calls take the page, clip, palette, cursor and overlay away from the values checked
    // further down, so anything carried over fails a check.
    fillBox(0, 0, 9, 9, 12);
    showPage();
    setClip(6, 26, 314, 198);
    setPalette(12, 3);
    mouseSetLimits(100, 50, 200, 60);
    mouseSetCursor(7, 7, 0);
    mouseShow();
    setOverlayFrames({OverlayFrame{10, 30, 40, 60}}, OverlayClip{6, 26, 314, 198});

    testing::freshMachine();
    EXPECT_EQ(testing::countPixels(0, 0), ScreenWidth * ScreenHeight);
    EXPECT_EQ(testing::countPixels(0, 1), ScreenWidth * ScreenHeight);
    const ClipRect clip = currentClip();
    EXPECT_EQ(clip.x1, 0);
    EXPECT_EQ(clip.y2, ScreenHeight - 1);
    EXPECT_EQ(paletteColour(12), 12);
    EXPECT_FALSE(mouseCursorVisible());
    EXPECT_EQ(mouseCursorShape(), -1);
    EXPECT_TRUE(overlayFrames().empty());
    EXPECT_EQ(installedMachine().presentedFrameCount(), 0);
    // A shape is 16 rows of two masks, each row a two-byte word: 16 * 2 * 2 = 64 bytes.
    EXPECT_EQ(installedMachine().mouse().cursorShapes()[0].size(), 64u) << "the shapes come with the driver";
}

TEST(InstalledMachineTest, ItsFirstLookAtTheInputNeverSleeps) {
    auto& machine = testing::freshMachine();
    const double start = machine.virtualSeconds();
    // Gives a wait that does sleep something to sleep through, up to 10 s, which the limit of 1 s
    // would catch.
    machine.wait(10.0);
    waitForInput();  // a new machine has a pass to run
    EXPECT_LT(machine.virtualSeconds() - start, 1.0);
}

TEST(InstalledMachineTest, WithoutABackendItDrawsAndSaysWhatIsMissing) {
    installBackend(nullptr);
    fillBox(0, 0, 3, 3, 9);
    EXPECT_EQ(pixelAt(0, 3, 3), 9);
    setPalette(9, 4);
    EXPECT_EQ(displayColours()[9], StandardColours[4]);
    // Showing a page and polling the mouse need a backend and throw without one, while
    // announceFilesChanged further down passes quietly.
    EXPECT_THROW(showPage(), std::logic_error);
    EXPECT_THROW(mousePoll(), std::logic_error);
    EXPECT_THROW(backend(), std::logic_error);
    EXPECT_NO_THROW(announceFilesChanged());
}

}  // namespace
}  // namespace tessel
