// Pixels, clip, lines with style masks, boxes and the palette, checked
// against exact pixels of the drawing page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/screen.h"
#include "platform/service_error.h"
#include "tests/platform/fresh_machine.h"
#include "tests/support/named_cases.h"
#include "tests/support/page_checks.h"
#include "tests/support/raised_error.h"

namespace tessel {
namespace {

using testing::caseName;
using testing::freshMachine;
using testing::pageArt;

// Draws on page 0, the 320 by 200 drawing page, and compares the outcome pixel by pixel, so a slip
// of one pixel in clipping, line stepping or style phase shows up. The fixture calls freshMachine
// and opens the screen before each test. pageArt gives part of the page as text rows, with a dot
// for attribute 0 and a hex digit for other attributes, while countPixels finds strays elsewhere
// on the page. Where cases would disturb one another, openScreen is called again, which drops the
// earlier drawing, clip and palette.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        freshMachine();
        openScreen();
    }
};

using Art = std::vector<std::string>;

TEST_F(ScreenTest, PixelsAreCutOffAtTheClipEdges) {
    struct Case {
        int x, y;
        bool drawn;
    };
    // Clip (10,20)-(30,40), inclusive on all four sides.
    const Case cases[] = {
        {10, 20, true}, {30, 40, true},  {10, 40, true},  {30, 20, true},  {20, 30, true},
        {9, 30, false}, {31, 30, false}, {20, 19, false}, {20, 41, false}, {9, 19, false},
    };
    setClip(10, 20, 30, 40);
    for (const Case& c : cases) {
        setPixel(c.x, c.y, 9);
        EXPECT_EQ(pixelAt(0, c.x, c.y), c.drawn ? 9 : 0) << "(" << c.x << "," << c.y << ")";
    }
    // Five of the ten points lie inside the clip. The count covers the whole page, so it also
    // shows that no refused point was moved to some other place.
    EXPECT_EQ(testing::countPixels(9), 5);
}

TEST_F(ScreenTest, WithoutAClipThePageIsTheLimit) {
    const std::pair<int, int> corners[] = {{0, 0}, {319, 0}, {0, 199}, {319, 199}};
    for (auto [x, y] : corners) setPixel(x, y, 4);
    for (auto [x, y] : corners) EXPECT_EQ(pixelAt(0, x, y), 4);
    // Off the page is silently ignored, never written anywhere.
    const std::pair<int, int> outside[] = {{-1, 0}, {320, 0}, {0, -1}, {0, 200}, {-32768, 32767}};
    // A plain y * 320 + x index would put (-1, 0) before the page and (320, 0) at the start of row
    // 1, so x and y each need their own range check.
    for (auto [x, y] : outside) setPixel(x, y, 5);
    EXPECT_EQ(testing::countPixels(4), 4);
    EXPECT_EQ(testing::countPixels(5), 0);
}

// Corners may come in either order and are stored with the smaller value first; each is then held
// to 0..319 across and 0..199 down, so (-5, -5)-(400, 300) becomes the full page. clearClip goes
// back to that same full page.
TEST_F(ScreenTest, ClipIsSortedAndLimitedToThePage) {
    struct Case {
        int x1, y1, x2, y2;
        ClipRect expected;
    };
    const Case cases[] = {
        {6, 26, 314, 198, {6, 26, 314, 198}},
        {314, 198, 6, 26, {6, 26, 314, 198}},
        {-5, -5, 400, 300, {0, 0, 319, 199}},
    };
    for (const Case& c : cases) {
        setClip(c.x1, c.y1, c.x2, c.y2);
        const ClipRect clip = currentClip();
        EXPECT_EQ(clip.x1, c.expected.x1);
        EXPECT_EQ(clip.y1, c.expected.y1);
        EXPECT_EQ(clip.x2, c.expected.x2);
        EXPECT_EQ(clip.y2, c.expected.y2);
    }
    clearClip();
    const ClipRect page = currentClip();
    EXPECT_EQ(page.x1, 0);
    EXPECT_EQ(page.y1, 0);
    EXPECT_EQ(page.x2, 319);
    EXPECT_EQ(page.y2, 199);
}

struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
    // Sixteen on/off bits, used from the highest down, one for each step along the line: 0xA000
    // draws steps 0 and 2 and skips step 1.
    std::uint16_t style;
    Art expected;  // the 18 x 3 pixels from (0,0)
    // GoogleTest finds this by argument lookup and prints the case name in its messages instead of
    // the raw bytes of the struct.
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class LineTest : public ScreenTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTest, DrawsTheStyledPixels) {
    const LineCase& c = GetParam();
    drawLine(c.x1, c.y1, c.x2, c.y2, 1, c.style);
    EXPECT_EQ(pageArt(0, 0, 18, 3), c.expected);
}

// In the reversed case the steps count from x = 9, so 0xAAAA lights 9, 7, 5, 3 and 1, not the even
// columns. With 0x8001 the lit steps are 0 and 15, then 16, where the mask starts over.
INSTANTIATE_TEST_SUITE_P(
    Styles, LineTest,
    ::testing::Values(
        LineCase{"Solid", 2, 1, 9, 1, 0xFFFF, {"..................", "..11111111........", ".................."}},
        LineCase{"DottedFromTheFirstPoint",
                 0,
                 1,
                 9,
                 1,
                 0xAAAA,
                 {"..................", "1.1.1.1.1.........", ".................."}},
        // The first point is where the line starts, so a reversed line counts from its right end.
        LineCase{
            "DottedReversed", 9, 1, 0, 1, 0xAAAA, {"..................", ".1.1.1.1.1........", ".................."}},
        // The mask repeats every 16 pixels.
        LineCase{
            "RepeatsEvery16", 0, 0, 17, 0, 0x8001, {"1..............11.", "..................", ".................."}},
        LineCase{"Dashed", 0, 2, 17, 2, 0xF0F0, {"..................", "..................", "1111....1111....11"}},
        LineCase{"EmptyStyle", 0, 0, 17, 0, 0x0000, {"..................", "..................", ".................."}},
        LineCase{"Vertical", 4, 0, 4, 2, 0xA000, {"....1.............", "..................", "....1............."}},
        LineCase{"Diagonal", 0, 0, 2, 2, 0xFFFF, {"1.................", ".1................", "..1..............."}},
        LineCase{
            "SinglePoint", 5, 1, 5, 1, 0xFFFF, {"..................", ".....1............", ".................."}}),
    caseName);

TEST_F(ScreenTest, ShallowLinesHaveOnePixelPerColumnAndBothEnds) {
    const std::pair<int, int> rises[] = {{0, 5}, {5, 0}, {2, 9}};
    for (auto [dy0, dy1] : rises) {
        // A blank page for each slope; otherwise pixels of the line before would be counted in the
        // same columns.
        openScreen();
        drawLine(3, 10 + dy0, 40, 10 + dy1, 2);
        EXPECT_EQ(pixelAt(0, 3, 10 + dy0), 2);
        EXPECT_EQ(pixelAt(0, 40, 10 + dy1), 2);
        for (int x = 3; x <= 40; ++x) {
            int inColumn = 0;
            // The lines stay within rows 10 to 19, so scanning 30 rows catches strays on both
            // sides. The comparison adds 1 for each matching pixel.
            for (int y = 0; y < 30; ++y) inColumn += pixelAt(0, x, y) == 2;
            EXPECT_EQ(inColumn, 1) << "column " << x;
        }
    }
}

TEST_F(ScreenTest, ClippedLineKeepsItsStylePhase) {
    // The style counts from the first point even where it is clipped away.
    setClip(3, 0, 8, 5);
    // Counted from x = 0 the mask lights even columns, and the clip leaves 4, 6 and 8. Had the
    // count begun at the clip edge, 3, 5 and 7 would be lit.
    drawLine(0, 1, 17, 1, 7, 0xAAAA);
    EXPECT_EQ(pageArt(0, 0, 18, 2), (Art{"..................", "....7.7.7........."}));
    // A line wholly outside the clip draws nothing, however long.
    drawLine(-30000, 100, 30000, 100, 7);
    drawLine(100, -30000, 100, 30000, 7);
    // Still the three pixels of the styled line, so neither long line added one.
    EXPECT_EQ(testing::countPixels(7), 3);
}

TEST_F(ScreenTest, BoxesAndFilledBoxes) {
    struct Case {
        const char* name;
        std::function<void()> draw;
        Art expected;  // 8 x 6 from (0,0)
    };
    const Case cases[] = {
        {"Outline",
         [] { drawBox(1, 1, 5, 4, 3); },
         {"........", ".33333..", ".3...3..", ".3...3..", ".33333..", "........"}},
        {"OutlineReversedCorners",
         [] { drawBox(5, 4, 1, 1, 3); },
         {"........", ".33333..", ".3...3..", ".3...3..", ".33333..", "........"}},
        {"OnePixelBox",
         [] { drawBox(2, 2, 2, 2, 3); },
         {"........", "........", "..3.....", "........", "........", "........"}},
        {"Filled",
         [] { fillBox(6, 4, 2, 1, 12); },
         {"........", "..CCCCC.", "..CCCCC.", "..CCCCC.", "..CCCCC.", "........"}},
        {"OutlineClipped",
         [] {
             // Of the outline (1,1)-(5,4) this leaves the top edge from x = 3 and the right side
             // down to row 3. The left and bottom edges fall outside, and no new edge is drawn
             // along the clip.
             setClip(3, 0, 7, 3);
             drawBox(1, 1, 5, 4, 3);
         },
         {"........", "...333..", ".....3..", ".....3..", "........", "........"}},
        {"FilledClipped",
         [] {
             setClip(0, 2, 3, 5);
             fillBox(-10, -10, 1000, 1000, 15);
         },
         {"........", "........", "FFFF....", "FFFF....", "FFFF....", "FFFF...."}},
        {"ClearScreenClearsTheClipOnly",
         [] {
             // The fill comes before setClip so that it covers the whole 8 x 6 area; the sixes
             // left around the hole then show where clearScreen stopped.
             fillBox(0, 0, 7, 5, 6);
             setClip(2, 1, 4, 3);
             clearScreen();
         },
         {"66666666", "66...666", "66...666", "66...666", "66666666", "66666666"}},
    };
    for (const Case& c : cases) {
        // Resets the clip as well as the page. The last case depends on it, since the case before
        // leaves a clip of (0,2)-(3,5) that would cut its first fill short.
        openScreen();
        c.draw();
        EXPECT_EQ(pageArt(0, 0, 8, 6), c.expected) << c.name;
    }
}

TEST_F(ScreenTest, ClearScreenWithoutClipClearsThePage) {
    fillBox(0, 0, 319, 199, 9);
    clearScreen();
    EXPECT_EQ(testing::countPixels(0), ScreenWidth * ScreenHeight);
}

TEST_F(ScreenTest, ShowPageCopiesTheWholePageWhateverTheClip) {
    fillBox(0, 0, 319, 199, 5);
    setPixel(0, 0, 1);
    // Both corners read back from page 1 lie outside this clip, so a copy limited to the clip
    // would miss them.
    setClip(100, 100, 110, 110);
    showPage();
    EXPECT_TRUE(testing::samePage(drawingPage(), visiblePage()));
    EXPECT_EQ(pixelAt(1, 0, 0), 1);
    EXPECT_EQ(pixelAt(1, 319, 199), 5);
}

TEST_F(ScreenTest, DrawingNeverTouchesTheVisiblePage) {
    fillBox(0, 0, 319, 199, 5);
    drawLine(0, 0, 319, 199, 3);
    // The second argument picks page 1, the visible one, which must still hold attribute 0
    // everywhere until showPage is called.
    EXPECT_EQ(testing::countPixels(0, 1), ScreenWidth * ScreenHeight);
}

// The colour is checked before the position: setPixel(-5, -5, 16) raises error 5, although the
// same point with a valid colour would be ignored. The final count shows that the refused calls
// drew nothing, not even in part.
TEST_F(ScreenTest, ColoursOutsideTheSixteenAreErrorFive) {
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"setPixel 16", [] { setPixel(1, 1, 16); }},
        {"setPixel -1", [] { setPixel(1, 1, -1); }},
        {"setPixel outside clip", [] { setPixel(-5, -5, 16); }},
        {"drawLine", [] { drawLine(0, 0, 5, 5, 16); }},
        {"drawBox", [] { drawBox(0, 0, 5, 5, 255); }},
        {"fillBox", [] { fillBox(0, 0, 5, 5, 16); }},
        {"floodFill paint", [] { floodFill(1, 1, 16, 8); }},
        {"floodFill border", [] { floodFill(1, 1, 3, 16); }},
        {"setPalette colour", [] { setPalette(0, 16); }},
        {"setPalette attribute", [] { setPalette(16, 0); }},
        {"setPalette negative", [] { setPalette(-1, 0); }},
    };
    for (const auto& [name, call] : calls) EXPECT_EQ(testing::raisedCode(call), 5) << name;
    EXPECT_EQ(testing::countPixels(0), ScreenWidth * ScreenHeight);
}

TEST_F(ScreenTest, PaletteShowsStandardColoursOnBothPages) {
    EXPECT_EQ(StandardColours[0], 0x000000u);
    EXPECT_EQ(StandardColours[1], 0x0000AAu);
    EXPECT_EQ(StandardColours[6], 0xAA5500u);
    EXPECT_EQ(StandardColours[7], 0xAAAAAAu);
    EXPECT_EQ(StandardColours[8], 0x555555u);
    EXPECT_EQ(StandardColours[14], 0xFFFF55u);
    EXPECT_EQ(StandardColours[15], 0xFFFFFFu);
    // On a new screen each attribute maps to the colour of the same number.
    for (int a = 0; a < 16; ++a) EXPECT_EQ(paletteColour(a), a);

    // An attribute is an index into the palette, and its entry is an index into StandardColours.
    // After this call, pixels of attribute 0 show colour 2, while the attribute stored in the page
    // stays 0.
    setPalette(0, 2);
    setPalette(13, 8);
    EXPECT_EQ(paletteColour(0), 2);
    EXPECT_EQ(displayColours()[0], StandardColours[2]);
    EXPECT_EQ(displayColours()[13], StandardColours[8]);
    EXPECT_EQ(displayColours()[1], StandardColours[1]);

    openScreen();  // a new screen starts from the standard colours again
    EXPECT_EQ(paletteColour(0), 0);
    EXPECT_EQ(displayColours()[13], StandardColours[13]);
}

// Reads differ from setPixel, which ignores points off the page: a read has to return a value, so
// it throws instead. The page number is checked too, and 2 is refused.
TEST_F(ScreenTest, PixelReadsOutsideThePageAreRefused) {
    EXPECT_THROW(pixelAt(0, 320, 0), ServiceError);
    EXPECT_THROW(pixelAt(0, 0, -1), ServiceError);
    EXPECT_THROW(pixelAt(2, 0, 0), ServiceError);
}

}  // namespace
}  // namespace tessel
