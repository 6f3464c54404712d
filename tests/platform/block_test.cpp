// Capturing blocks into image banks and putting them back, with the
// argument checks that end the editor with error 5.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/image_bank.h"
#include "platform/screen.h"
#include "platform/service_error.h"
#include "tests/platform/fresh_machine.h"
#include "tests/support/page_checks.h"
#include "tests/support/raised_error.h"

namespace tessel {
namespace {

using testing::countPixels;
using testing::pageArt;
using testing::raisedCode;
using testing::samePage;
using Art = std::vector<std::string>;

// Draws small pictures on the page, captures them into the slots of an image bank and puts them
// back, reading the page to see the result. Each test gets a new bank, a fresh machine and an open
// screen. Most tests start with captureSample, which fills slot 0 and wipes its drawing, so that
// later pixel checks see only what putBlock drew.
class BlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::freshMachine();
        openScreen();
    }

    // A 3 x 2 picture at (100,100): 1 2 3 / 4 5 6, captured into slot 0.
    void captureSample() {
        // Counts along the rows: i = 4 lands on (101,101) with colour 5.
        for (int i = 0; i < 6; ++i) setPixel(100 + i % 3, 100 + i / 3, i + 1);
        captureBlock(100, 100, 102, 101, bank, 0);
        // Leaves the page all 0 again, which the counts of untouched pixels rely on.
        fillBox(100, 100, 102, 101, 0);
    }

    // Four slots, 0 to 3, of at most 64 pixels each: 8 x 8 just fits.
    ImageBank bank{4, 64};
};

TEST_F(BlockTest, CaptureKeepsSizeAndPixelsWhicheverCornerComesFirst) {
    for (int i = 0; i < 6; ++i) setPixel(100 + i % 3, 100 + i / 3, i + 1);
    // The corners are given in reverse, yet the pixels must still be stored row by row from the
    // top left.
    captureBlock(102, 101, 100, 100, bank, 2);
    const Block& block = bank.slot(2);
    EXPECT_EQ(block.width, 3);
    EXPECT_EQ(block.height, 2);
    EXPECT_EQ(block.pixels, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));
}

TEST_F(BlockTest, OverwriteReplacesAndXorCombines) {
    captureSample();
    fillBox(0, 0, 5, 1, 3);
    putBlock(0, 0, bank, 0, PutMode::Overwrite);
    // Over colour 3 the top row gives 3^1=2, 3^2=1 and 3^3=0, shown as "21."; the bottom row gives
    // 7, 6 and 5.
    putBlock(3, 0, bank, 0, PutMode::Xor);  // 3 ^ 1..6
    EXPECT_EQ(pageArt(0, 0, 6, 2), (Art{"12321.", "456765"}));
}

TEST_F(BlockTest, XorTwiceRestoresThePicture) {
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) setPixel(x, y, (x * 7 + y * 3) % 16);
    captureBlock(0, 0, 7, 7, bank, 1);
    const Page before = drawingPage();
    putBlock(20, 13, bank, 1, PutMode::Xor);
    // Without this check, a put that draws nothing at all would also pass the comparison at the
    // end.
    EXPECT_NE(drawingPage(), before);
    putBlock(20, 13, bank, 1, PutMode::Xor);
    EXPECT_TRUE(samePage(before, drawingPage()));
}

TEST_F(BlockTest, BlockReachingLeftOfAndAboveTheClipIsDrawnWhole) {
    captureSample();
    setClip(10, 10, 50, 50);
    // Only the bottom right corner is held against the clip. It is inside here, so the other five
    // pixels are drawn too, although they lie outside.
    putBlock(8, 9, bank, 0, PutMode::Overwrite);  // bottom right (10,10) is the clip's corner
    EXPECT_EQ(pageArt(8, 9, 3, 2), (Art{"123", "456"}));
}

TEST_F(BlockTest, PutOnTheClipsBottomRightCornerIsAllowed) {
    captureSample();
    setClip(10, 10, 50, 50);
    // The far corner is 48 + 2 and 49 + 1, so (50,50), the last position the clip allows.
    putBlock(48, 49, bank, 0, PutMode::Overwrite);
    EXPECT_EQ(pageArt(48, 49, 3, 2), (Art{"123", "456"}));
    clearClip();
    // With the clip gone the page edge is the limit: 317 + 2 = 319 and 198 + 1 = 199.
    putBlock(317, 198, bank, 0, PutMode::Overwrite);
    EXPECT_EQ(pageArt(317, 198, 3, 2), (Art{"123", "456"}));
}

TEST_F(BlockTest, RefusedPutsAndCapturesAreErrorFiveAndDrawNothing) {
    captureSample();
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // The calls are only stored here and run in the loop below, when the clip is already set. At x
    // = 49 the 3 pixel wide block would end at 51, one past the clip, and the capture of 8 x 9 =
    // 72 pixels exceeds the slot's 64.
    const Case cases[] = {
        {"bottom right right of the clip", [this] { putBlock(49, 30, bank, 0, PutMode::Overwrite); }},
        {"bottom right below the clip", [this] { putBlock(30, 50, bank, 0, PutMode::Xor); }},
        {"bottom right above the clip", [this] { putBlock(0, 0, bank, 0, PutMode::Overwrite); }},
        {"negative x with bottom right inside", [this] { putBlock(-1, 20, bank, 0, PutMode::Overwrite); }},
        {"negative y with bottom right inside", [this] { putBlock(20, -1, bank, 0, PutMode::Overwrite); }},
        {"slot beyond the bank", [this] { putBlock(20, 20, bank, 4, PutMode::Overwrite); }},
        {"negative slot", [this] { putBlock(20, 20, bank, -1, PutMode::Overwrite); }},
        {"capture larger than the slot", [this] { captureBlock(0, 0, 7, 8, bank, 1); }},
        {"capture left of the page", [this] { captureBlock(-1, 0, 3, 3, bank, 1); }},
        {"capture below the page", [this] { captureBlock(0, 197, 3, 200, bank, 1); }},
        {"capture into a slot beyond the bank", [this] { captureBlock(0, 0, 1, 1, bank, 9); }},
    };
    setClip(10, 10, 50, 50);
    for (const Case& c : cases) EXPECT_EQ(raisedCode(c.call), 5) << c.name;
    EXPECT_EQ(countPixels(0), ScreenWidth * ScreenHeight);
    // Slot 1 was the target of the refused captures and must not have received a partial block.
    EXPECT_TRUE(bank.slot(1).empty());
}

TEST_F(BlockTest, PutOffThePageIsErrorFiveWithoutAClip) {
    // The slot has to be filled first, because putting an empty slot raises nothing wherever it is
    // placed.
    captureSample();
    EXPECT_EQ(raisedCode([this] { putBlock(318, 0, bank, 0, PutMode::Overwrite); }), 5);
    EXPECT_EQ(raisedCode([this] { putBlock(0, 199, bank, 0, PutMode::Overwrite); }), 5);
    // The right edge works out at 32769, beyond a 16-bit integer, and must still end in error 5.
    EXPECT_EQ(raisedCode([this] { putBlock(32767, 32767, bank, 0, PutMode::Overwrite); }), 5);
}

TEST_F(BlockTest, SlotHoldsAnyShapeUpToItsArea) {
    ImageBank small(1, 63);
    captureBlock(0, 0, 6, 8, small, 0);  // 7 x 9 = 63
    EXPECT_EQ(small.slot(0).width * small.slot(0).height, 63);
    captureBlock(0, 0, 62, 0, small, 0);  // 63 x 1
    EXPECT_EQ(small.slot(0).width, 63);
    // 8 x 8 is 64 pixels, one more than this bank's slots hold, though both sides are shorter than
    // ones accepted above.
    EXPECT_EQ(raisedCode([&] { captureBlock(0, 0, 7, 7, small, 0); }), 5);
}

TEST_F(BlockTest, OnePixelWideBlocksAreRealBlocks) {
    for (int y = 0; y < 8; ++y) setPixel(49, y + 1, y % 2 ? 15 : 1);
    // Both corners belong to the block, so equal x values give a width of 1, not 0.
    captureBlock(49, 1, 49, 8, bank, 3);
    EXPECT_FALSE(bank.slot(3).empty());
    putBlock(200, 100, bank, 3, PutMode::Overwrite);
    EXPECT_EQ(pageArt(200, 100, 1, 8), (Art{"1", "F", "1", "F", "1", "F", "1", "F"}));
}

TEST_F(BlockTest, EmptySlotDrawsNothingAndRaisesNothing) {
    EXPECT_EQ(raisedCode([this] { putBlock(5, 5, bank, 2, PutMode::Overwrite); }), 0);
    // The position is far off the page, but an empty slot has no corner to check and the call
    // simply returns.
    EXPECT_EQ(raisedCode([this] { putBlock(-5, 400, bank, 2, PutMode::Xor); }), 0);
    EXPECT_EQ(countPixels(0), ScreenWidth * ScreenHeight);
}

}  // namespace
}  // namespace tessel
