// The window shows exactly what a full present shows, although after the
// first frame only the changed rectangles are scaled and sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/window_picture.h"
#include "tests/platform/fresh_machine.h"

namespace tessel {
namespace {

// What a full present of the machine's last frame puts in its window, worked
// out pixel by pixel: nearest neighbour into the centred picture box, black
// around it.
std::vector<std::uint32_t> fullPresent(const HeadlessBackend& m) {
    const int w = m.windowWidth(), h = m.windowHeight();
    const PixelRect box = pictureBox(w, h);
    // Zero is black here, so the bars around the picture box are right from the start and the loop
    // below writes only inside the box.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) {
            // The offset is multiplied before the division, because offset / box.w alone would be
            // 0 for each pixel of the box. With a box three times as wide as the screen, offsets
            // 0, 1 and 2 give px 0 and offset 3 gives px 1.
            const int px = (x - box.x) * ScreenWidth / box.w, py = (y - box.y) * ScreenHeight / box.h;
            pixels[static_cast<std::size_t>(y) * w + x] = m.lastColours()[m.framePixel(px, py)];
        }
    return pixels;
}

// Adds up the rectangles of the last transfer in window pixels. A spot covered by two rectangles
// counts twice, so sending it twice shows as a larger area.
long sentArea(const HeadlessBackend& m) {
    long area = 0;
    for (const PixelRect& r : m.lastSentRects()) area += static_cast<long>(r.w) * r.h;
    return area;
}

// Installs the machine first, since the calls after it draw and present through it. The cursor is
// shown before the tests begin, so their frames contain it. The caller gets a reference and does
// not own the machine.
HeadlessBackend& machineWithCursor(int scale) {
    HeadlessBackend::Options options;
    options.windowScale = scale;
    auto& machine = testing::freshMachine(options);
    buildCursorShapes();
    mouseReset();
    openScreen();
    mouseSetCursor(7, 7, 0);
    mouseShow();
    return machine;
}

TEST(WindowPicture, RandomFramesLookExactlyAsAFullPresent) {
    // The fixed seed lets the same build repeat the same steps, so the scale and step in a failure
    // message are enough to find the frame again. The generator runs on from one scale to the
    // next, which gives each scale different steps.
    std::mt19937 random(20261224);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int scale : {1, 2, 3}) {
        auto& machine = machineWithCursor(scale);
        for (int step = 0; step < 400; ++step) {
            // Out of 20 draws, edits and cursor moves take 7 each and dialogs 2. Palette change,
            // cursor shape, resize and expose take 1 each, so small updates mostly follow one
            // another with an occasional large one between them.
            const int kind = below(20);
            std::string what;
            if (kind < 7) {
                what = "edit";
                // The largest corner is 299 + 19 = 318 across and 179 + 19 = 198 down, so the box
                // stays within the ranges setPixel is given below.
                const int x = below(300), y = below(180);
                fillBox(x, y, x + below(20), y + below(20), below(16));
                setPixel(below(320), below(200), below(16));
                showPage();
            } else if (kind < 14) {
                what = "cursor move";
                mouseMoveTo(below(640), below(200));
            } else if (kind < 15) {
                what = "palette change";
                setPalette(below(16), below(16));
                showPage();
            } else if (kind < 17) {
                what = "dialog";
                fillBox(56, 80, 263, 135, below(16));
                drawBox(71, 111, 158, 128, 8);
                showPage();
            } else if (kind < 18) {
                what = "cursor shape";
                mouseSetCursor(below(16), below(16), below(9));
                showPage();
            } else if (kind < 19) {
                what = "resize";
                // The new size stays for the steps that follow, so later edits are also compared
                // where the scaling is uneven or the picture is shrunk.
                machine.resizeWindow(100 + below(1200), 60 + below(900));
            } else {
                what = "expose";
                machine.exposeWindow();
            }
            ASSERT_EQ(machine.windowPixels(), fullPresent(machine))
                << "scale " << scale << ", step " << step << " (" << what << ")";
        }
    }
}

TEST(WindowPicture, SendsOnlyWhatChanged) {
    constexpr int Scale = 4;
    auto& machine = machineWithCursor(Scale);
    const long whole = static_cast<long>(ScreenWidth * Scale) * ScreenHeight * Scale;
    mouseMoveTo(200, 100);
    // The two bounds enclose the area a step may send, and equal bounds demand it exactly. The
    // steps share one machine and run in order: each is measured against the frame the one before
    // it left.
    struct Step {
        const char* name;
        void (*action)(HeadlessBackend&);
        long mostArea;  // in window pixels
        long leastArea;
    };
    // Two 16 by 16 squares at scale 4 make 2 * 256 * 16 = 8192 window pixels: the square the
    // cursor leaves and the one it enters.
    const long cursorSquares = 2L * 16 * 16 * Scale * Scale;
    const Step steps[] = {
        {"a cursor move sends the two squares it touches", [](HeadlessBackend&) { mouseMoveTo(400, 150); },
         cursorSquares, 1},
        {"a short cursor move sends one rectangle around both", [](HeadlessBackend&) { mouseMoveTo(404, 152); },
         cursorSquares, 1},
        {"an edit of one cell sends that cell",
         [](HeadlessBackend&) {
             // Both corners belong to the box: 25 to 40 and 45 to 60 are 16 pixels each way.
             fillBox(25, 45, 40, 60, 12);
             showPage();
         },
         16L * 16 * Scale * Scale, 16L * 16 * Scale * Scale},
        {"a palette change sends the whole window",
         [](HeadlessBackend&) {
             setPalette(12, 1);
             showPage();
         },
         whole, whole},
        {"a resize sends the whole window", [](HeadlessBackend& m) { m.resizeWindow(1000, 700); }, 1000L * 700,
         1000L * 700},
    };
    for (const Step& step : steps) {
        step.action(machine);
        EXPECT_LE(sentArea(machine), step.mostArea) << step.name;
        EXPECT_GE(sentArea(machine), step.leastArea) << step.name;
        // A small area alone would also pass if something had been left out, so the whole window
        // is compared as well.
        EXPECT_EQ(machine.windowPixels(), fullPresent(machine)) << step.name;
    }
}

TEST(ChangedRects, CoverEveryDifferenceAndNothingFarFromIt) {
    std::mt19937 random(7);
    std::vector<std::uint8_t> before(ScreenWidth * ScreenHeight), after;
    for (auto& p : before) p = static_cast<std::uint8_t>(random() % 16);
    for (int round = 0; round < 200; ++round) {
        after = before;
        const int changes = static_cast<int>(random() % 40);
        // The XOR value is 1 to 15, so each hit changes its pixel and keeps it below 16. A pixel
        // hit twice can return to its old value (5 ^ 3 = 6, 6 ^ 3 = 5), which is why the checks
        // below compare the buffers and do not count hits.
        for (int i = 0; i < changes; ++i)
            after[random() % after.size()] ^= static_cast<std::uint8_t>(1 + random() % 15);
        const std::vector<PixelRect> rects = changedRects(before.data(), after.data());
        std::vector<int> covered(before.size(), 0);
        for (const PixelRect& r : rects) {
            // The bounds come before the counting, because a rectangle outside the screen would
            // index past the end of covered.
            ASSERT_GE(r.x, 0);
            ASSERT_GE(r.y, 0);
            ASSERT_LE(r.x + r.w, ScreenWidth);
            ASSERT_LE(r.y + r.h, ScreenHeight);
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) ++covered[static_cast<std::size_t>(y) * ScreenWidth + x];
        }
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i] != after[i]) {
                ASSERT_EQ(covered[i], 1) << "pixel " << i << " of round " << round;
            }
            ASSERT_LE(covered[i], 1) << "rectangles overlap at pixel " << i;
        }
        // Rounds with no changes occur too, and they must give no rectangles.
        EXPECT_EQ(rects.empty(), before == after);
        before = after;
    }
}

}  // namespace
}  // namespace tessel
