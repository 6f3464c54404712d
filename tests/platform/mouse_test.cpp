// The mouse driver services: shapes, composition with hot spots, show/hide
// nesting, units and limits, and the reset answer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backends/headless/headless_backend.h"
#include "platform/emulated_machine.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/service_error.h"
#include "tests/support/raised_error.h"

namespace tessel {
namespace {

class MouseTest : public ::testing::Test {
protected:
    void SetUp() override { install({}); }

    void install(HeadlessBackend::Options options) {
        auto owned = std::make_unique<HeadlessBackend>(options);
        machine = owned.get();
        installBackend(std::move(owned));
        buildCursorShapes();
        mouseReset();
        mouseSetLimits(0, 0, 639, 199);
    }

    // Puts the pointer at (x, y) and lets the driver see it. (A scripted step
    // is due at once only while no wait is pending.)
    MouseReading pointAt(int x, int y) {
        machine->moveTo(x, y);
        return mousePoll();
    }

    std::vector<std::uint8_t> composedOver(std::uint8_t background) {
        std::vector<std::uint8_t> frame(ScreenWidth * ScreenHeight, background);
        composeCursor(frame.data());
        return frame;
    }

    static std::uint8_t at(const std::vector<std::uint8_t>& frame, int x, int y) {
        return frame[static_cast<std::size_t>(y * ScreenWidth + x)];
    }

    HeadlessBackend* machine = nullptr;
};

unsigned maskWord(const std::string& shape, int index) {
    return static_cast<unsigned char>(shape[2 * index]) | (static_cast<unsigned char>(shape[2 * index + 1]) << 8);
}

TEST_F(MouseTest, ShapesAreStoredLowByteFirstAndUseOnlyTheThreePixelKinds) {
    const CursorShapes& cursorShapes = installedMachine().mouse().cursorShapes();
    EXPECT_EQ(static_cast<unsigned char>(cursorShapes[0][0]), 0xFF);  // crosshair row 0 is FEFF
    EXPECT_EQ(static_cast<unsigned char>(cursorShapes[0][1]), 0xFE);
    EXPECT_TRUE(cursorShapes[9].empty());
    std::vector<std::string> shapes(cursorShapes.begin(), cursorShapes.begin() + 9);
    shapes.push_back(standardArrowShape());
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        ASSERT_EQ(shapes[s].size(), 64u) << "shape " << s;
        for (int row = 0; row < 16; ++row) {
            // Mask bits 1/1 would invert the screen; no shape of the editor has them.
            EXPECT_EQ(maskWord(shapes[s], row) & maskWord(shapes[s], 16 + row), 0u) << "shape " << s << " row " << row;
        }
    }
}

TEST_F(MouseTest, ResetAnswersWhetherAPointerIsThere) {
    EXPECT_EQ(mouseReset(), -1);
    install({.pointerPresent = false});
    EXPECT_EQ(mouseReset(), 0);
}

TEST_F(MouseTest, ResetHidesTheCursorAndPutsBackTheStandardArrow) {
    mouseSetCursor(7, 7, 0);
    mouseShow();
    ASSERT_TRUE(mouseCursorVisible());
    mouseReset();
    EXPECT_FALSE(mouseCursorVisible());
    EXPECT_EQ(mouseCursorShape(), -1);

    // The arrow's tip is its hot spot: outline at the pointer, body just inside.
    pointAt(200, 100);
    mouseShow();
    auto frame = composedOver(3);
    EXPECT_EQ(at(frame, 100, 100), 0);
    EXPECT_EQ(at(frame, 101, 102), 15);
    EXPECT_EQ(at(frame, 99, 100), 3);
}

TEST_F(MouseTest, ShowAndHideNestLikeADriverCounter) {
    struct Step {
        void (*call)();
        bool visible;
    };
    const Step steps[] = {
        {mouseShow, true}, {mouseHide, false}, {mouseHide, false}, {mouseShow, false},
        {mouseShow, true}, {mouseShow, true},  {mouseHide, false},  // a surplus show does not count
        {mouseShow, true},
    };
    EXPECT_FALSE(mouseCursorVisible());  // hidden after a reset
    int index = 0;
    for (const Step& step : steps) {
        step.call();
        EXPECT_EQ(mouseCursorVisible(), step.visible) << "after step " << index;
        ++index;
    }
}

TEST_F(MouseTest, AHiddenCursorLeavesTheFrameAlone) {
    mouseSetCursor(7, 7, 0);
    pointAt(320, 100);
    auto frame = composedOver(3);
    for (std::uint8_t pixel : frame) ASSERT_EQ(pixel, 3);
}

// Composition: (screen AND screen mask) XOR cursor mask, over attribute 3.
struct CompositionCase {
    const char* name;
    int shape, hotX, hotY;
    int mouseX, mouseY;
    struct {
        int x, y, attribute;
    } pixels[4];
};

// clang-format off
const CompositionCase compositionCases[] = {
    // Crosshair centre row 7: 0 / 15 x5 / 0 / a transparent centre / 0 / 15 ...
    {"crosshair centre", 0, 7, 7, 321, 100, {{153, 100, 0}, {154, 100, 15}, {160, 100, 3}, {161, 100, 0}}},
    {"crosshair vertical arm", 0, 7, 7, 320, 100, {{160, 94, 15}, {160, 93, 0}, {160, 98, 15}, {159, 95, 0}}},
    // Near the top-left corner most of the crosshair is cut off; the rest stays in place.
    {"crosshair clipped at top left", 0, 7, 7, 0, 0, {{0, 0, 3}, {1, 0, 0}, {2, 0, 15}, {0, 2, 15}}},
    {"arrow up-left at the corner", 5, 0, 0, 0, 0, {{0, 0, 15}, {7, 0, 15}, {8, 0, 3}, {1, 1, 0}}},
    // Bottom-right arrow with its hot spot (15,15) on the last pixel of the screen.
    {"arrow down-right at the corner", 8, 15, 15, 639, 199, {{319, 199, 15}, {312, 199, 15}, {311, 199, 3}, {318, 198, 0}}},
    {"arrow up, hot spot (5,0)", 1, 5, 0, 200, 0, {{100, 0, 15}, {99, 0, 3}, {100, 1, 0}, {100, 10, 15}}},
    {"arrow right, hot spot (15,5)", 4, 15, 5, 639, 100, {{319, 100, 15}, {318, 100, 0}, {319, 99, 3}, {304, 100, 3}}},
};
// clang-format on

TEST_F(MouseTest, CursorIsDrawnAtThePointerLessTheHotSpot) {
    mouseShow();
    for (const CompositionCase& c : compositionCases) {
        mouseSetCursor(c.hotX, c.hotY, c.shape);
        pointAt(c.mouseX, c.mouseY);
        auto frame = composedOver(3);
        for (const auto& p : c.pixels) {
            EXPECT_EQ(at(frame, p.x, p.y), p.attribute) << c.name << " at (" << p.x << "," << p.y << ")";
        }
    }
}

TEST_F(MouseTest, OnlyTheSixteenBySixteenSquareIsTouched) {
    mouseShow();
    mouseSetCursor(7, 7, 0);
    pointAt(320, 100);
    auto frame = composedOver(3);
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            bool inside = x >= 153 && x < 169 && y >= 93 && y < 109;
            if (!inside) {
                ASSERT_EQ(at(frame, x, y), 3) << x << "," << y;
            }
        }
    }
}

TEST_F(MouseTest, AShownCursorFollowsThePointerInEveryPoll) {
    openScreen();
    mouseSetCursor(7, 7, 0);
    auto frameAt = [&](int x, int y) { return machine->lastFrame()[static_cast<std::size_t>(y * ScreenWidth + x)]; };

    // Hidden, a move presents nothing.
    long before = machine->presentCount();
    pointAt(320, 100);
    EXPECT_EQ(machine->presentCount(), before);

    // Shown, the poll that sees the move presents the cursor at its new place.
    mouseShow();
    pointAt(100, 50);
    ASSERT_GT(machine->presentCount(), before);
    EXPECT_EQ(frameAt(50, 44), 15);    // the crosshair's upper arm, hot spot (7,7)
    EXPECT_EQ(frameAt(160, 94), 0);    // nothing left where it was before
    EXPECT_EQ(pixelAt(1, 50, 44), 0);  // and nothing in the page itself
}

TEST_F(MouseTest, PollReportsButtonsAndMouseUnits) {
    machine->moveTo(639, 199).buttons(true, true);
    MouseReading reading = mousePoll();
    EXPECT_EQ(reading.left, -1);
    EXPECT_EQ(reading.right, -1);
    EXPECT_EQ(reading.x, 639);
    EXPECT_EQ(reading.y, 199);
    machine->buttons(false, true);
    reading = mousePoll();
    EXPECT_EQ(reading.left, 0);
    EXPECT_EQ(reading.right, -1);
}

// The wheel's notches gather over every poll until the main loop takes
// them; each notch counts once.
TEST_F(MouseTest, WheelNotchesGatherUntilTakenAndCountOnce) {
    machine->wheel(2);
    mousePoll();
    machine->wheel(-1, 1, true);
    mousePoll();
    EXPECT_EQ(takeWheelTurn(), (WheelTurn{1, 1, true}));
    pointAt(5, 5);
    EXPECT_EQ(takeWheelTurn(), WheelTurn{});
    machine->wheel(3);
    mousePoll();
    mouseReset();
    EXPECT_EQ(takeWheelTurn(), WheelTurn{}) << "a reset driver forgets them";
}

TEST_F(MouseTest, ThePollSaysWhetherThePointerIsInTheWindow) {
    machine->moveTo(0, 100).leaveWindow();
    const MouseReading outside = mousePoll();
    EXPECT_FALSE(mouseInWindow());
    EXPECT_EQ(outside.x, 0) << "seen where it left";
    machine->enterWindow();
    mousePoll();
    EXPECT_TRUE(mouseInWindow());
}

TEST_F(MouseTest, PositionsAreClampedToTheLimits) {
    struct Case {
        int xmin, ymin, xmax, ymax, pointerX, pointerY, x, y;
    };
    const Case cases[] = {
        {100, 50, 200, 60, 639, 199, 200, 60},
        {100, 50, 200, 60, 0, 0, 100, 50},
        {200, 60, 100, 50, 0, 0, 100, 50},  // reversed bounds are taken the right way round
        {0, 0, 639, 199, 345, 123, 345, 123},
    };
    for (const Case& c : cases) {
        mouseSetLimits(c.xmin, c.ymin, c.xmax, c.ymax);
        MouseReading reading = pointAt(c.pointerX, c.pointerY);
        EXPECT_EQ(reading.x, c.x);
        EXPECT_EQ(reading.y, c.y);
    }
}

TEST_F(MouseTest, MoveToPutsTheRealPointerThereWithinTheLimits) {
    mouseMoveTo(123, 45);
    EXPECT_EQ(machine->pointer().x, 123);
    EXPECT_EQ(machine->pointer().y, 45);
    mouseSetLimits(0, 0, 100, 40);
    mouseMoveTo(123, 45);
    EXPECT_EQ(machine->pointer().x, 100);
    EXPECT_EQ(machine->pointer().y, 40);
    machine->wait(1.0);  // keeps the script running for the poll
    MouseReading reading = mousePoll();
    EXPECT_EQ(reading.x, 100);
    EXPECT_EQ(reading.y, 40);
}

TEST_F(MouseTest, AnUntouchedMouseMakesThePollSleepUntilInput) {
    pointAt(10, 10);
    machine->wait(10.0).moveTo(20, 20);
    // The first quiet look lets the pass that answers the move show its picture.
    double before = machine->virtualSeconds();
    mousePoll();
    EXPECT_LT(machine->virtualSeconds() - before, 0.002);
    // Then the polls sleep until the pointer moves again, waking once a
    // second at most (a signal to end is looked for that often).
    const long wakeUps = machine->wakeUpCount();
    before = machine->virtualSeconds();
    int polls = 0;
    while (mousePoll().x != 20) ++polls;
    EXPECT_NEAR(machine->virtualSeconds() - before, 10.0, 0.005);
    EXPECT_LE(machine->wakeUpCount() - wakeUps, 10);
    EXPECT_LE(polls, 10);
}

// The pass that a press wakes answers it: the poll that slept returns the
// press, not the reading from before the sleep.
TEST_F(MouseTest, APollThatSleptReturnsWhatWokeIt) {
    pointAt(10, 10);
    machine->wait(5.0).buttons(true, false).wait(0.5);
    mousePoll();  // the quiet look after the move returns at once
    const double before = machine->virtualSeconds();
    const MouseReading woken = mousePoll();
    EXPECT_NEAR(machine->virtualSeconds() - before, 5.0, 0.005) << "it slept until the press";
    EXPECT_NE(woken.left, 0);
    EXPECT_EQ(woken.x, 10);
}

TEST_F(MouseTest, ClosingTheWindowEndsThePoll) {
    machine->requestClose();
    EXPECT_THROW(mousePoll(), CloseRequested);
}

TEST_F(MouseTest, AShapeThatDoesNotExistIsRefused) {
    for (int shape : {-1, 9, 10}) EXPECT_EQ(testing::raisedCode([&] { mouseSetCursor(0, 0, shape); }), 5) << shape;
}

}  // namespace
}  // namespace tessel
