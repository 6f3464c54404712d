// Flood fill with a colour or a pattern, bounded by a border colour and the clip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen.h"
#include "platform/service_error.h"
#include "tests/platform/fresh_machine.h"
#include "tests/support/raised_error.h"

namespace tessel {
namespace {

using testing::countPixels;
using testing::pageArt;
using Art = std::vector<std::string>;

// Each test outlines an area with drawBox, drawLine or a clip, starts floodFill from a seed inside
// or outside it, and reads the drawing page back through pageArt, countPixels or pixelAt. SetUp
// installs a new headless machine and opens its screen, so a test starts from a page of attribute
// 0 and shares nothing with the one before. Plain colours come first, then patterns built by the
// pattern helper, including fills whose paint equals the colour being replaced or the border.
class FloodFillTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::freshMachine();
        openScreen();
    }
};

// The four bytes of a row are bit planes worth 1, 2, 4 and 8, so {0, 255, 0, 0} paints attribute 2
// across its eight columns. The row index is not checked, so rows must not hold more entries than
// FillPattern has room for.
FillPattern pattern(std::vector<std::array<std::uint8_t, 4>> rows) {
    FillPattern p;
    for (std::size_t i = 0; i < rows.size(); ++i) p.rows[i] = rows[i];
    p.rowCount = static_cast<int>(rows.size());
    return p;
}

TEST_F(FloodFillTest, ColourFillsInsideTheBorderAndOverOtherColours) {
    drawBox(1, 1, 6, 5, 8);
    setPixel(3, 3, 5);  // not the border: painted over
    setPixel(0, 0, 4);  // outside: untouched
    floodFill(2, 2, 3, 8);
    EXPECT_EQ(pageArt(0, 0, 8, 7),
              (Art{"4.......", ".888888.", ".833338.", ".833338.", ".833338.", ".888888.", "........"}));
}

TEST_F(FloodFillTest, StopsAtTheClipAndIgnoresSeedsItCannotStartFrom) {
    struct Case {
        const char* name;
        int seedX, seedY;
        int expectedPainted;
    };
    // The clip's edges are inclusive: 15 to 25 is 11 columns by 11 rows, and the border pixel at
    // (15,15) leaves 120 painted.
    const Case cases[] = {
        {"seed inside the clip fills the clip but its border pixel", 20, 20, 11 * 11 - 1},
        {"seed outside the clip fills nothing", 5, 5, 0},
        {"seed on the border colour fills nothing", 15, 15, 0},
    };
    for (const Case& c : cases) {
        // countPixels looks at the whole page, so the 120 pixels of the first case must be gone
        // before the next one is counted.
        openScreen();
        setPixel(15, 15, 8);
        setClip(15, 15, 25, 25);
        floodFill(c.seedX, c.seedY, 2, 8);
        EXPECT_EQ(countPixels(2), c.expectedPainted) << c.name;
        clearClip();
    }
}

TEST_F(FloodFillTest, DoesNotSlipThroughADiagonalBorder) {
    setClip(0, 0, 9, 9);
    // The line's pixels touch only at their corners. A fill that also spread diagonally would step
    // from (1,0) to (0,1) and colour the lower half.
    drawLine(0, 0, 9, 9, 8);
    floodFill(9, 0, 1, 8);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_EQ(pixelAt(0, x, y), x > y ? 1 : x == y ? 8 : 0) << x << "," << y;
}

TEST_F(FloodFillTest, EndsWhenThePaintEqualsTheSeedOrTheBorder) {
    // With 0 a painted pixel looks just like an unpainted one, and with 8 it looks like border.
    const int paints[] = {0, 8};
    for (int paint : paints) {
        openScreen();
        drawBox(10, 10, 20, 20, 8);
        floodFill(15, 15, paint, 8);
        EXPECT_EQ(pixelAt(0, 15, 15), paint);
        EXPECT_EQ(pixelAt(0, 11, 19), paint);
        EXPECT_EQ(pixelAt(0, 9, 9), 0);  // did not leak out
        EXPECT_EQ(pixelAt(0, 21, 15), 0);
    }
}

TEST_F(FloodFillTest, WholePageFill) {
    floodFill(160, 100, 6, 8);
    EXPECT_EQ(countPixels(6), ScreenWidth * ScreenHeight);
}

TEST_F(FloodFillTest, ToolbarPatternIsLaidOnAbsoluteColumnsAndRows) {
    // The toolbar's two-row pattern; its gaps paint attribute 0, the very
    // colour of the area being filled, which must not make the fill loop.
    const FillPattern toolbar = pattern({{170, 170, 170, 10}, {85, 85, 85, 5}});
    // The leftmost column is the highest bit. 170 sets columns 0, 2, 4 and 6 in the first three
    // planes, giving 7, and 10 adds the plane worth 8 in columns 4 and 6 only, giving 15.
    const int expected[2][8] = {{7, 0, 7, 0, 15, 0, 15, 0}, {0, 7, 0, 7, 0, 15, 0, 15}};
    drawBox(3, 5, 30, 12, 8);  // starts on an odd row and an odd column
    floodFill(10, 8, toolbar, 8);
    // The first inner pixel (4,6) must be 15, from column 4 of the pattern. A pattern laid from
    // the corner of the area would put 7 there.
    for (int y = 6; y <= 11; ++y)
        for (int x = 4; x <= 29; ++x) EXPECT_EQ(pixelAt(0, x, y), expected[y % 2][x % 8]) << x << "," << y;
    EXPECT_EQ(pixelAt(0, 3, 5), 8);
    EXPECT_EQ(pixelAt(0, 2, 8), 0);
    EXPECT_EQ(pixelAt(0, 31, 8), 0);
}

TEST_F(FloodFillTest, PatternThatPaintsTheBorderColourEnds) {
    const FillPattern dark = pattern({{0, 0, 0, 255}});  // every pixel attribute 8
    drawBox(10, 10, 20, 14, 8);
    floodFill(15, 12, dark, 8);
    // Outline and inside now share attribute 8, so the count takes in the whole box, 10 to 20 by
    // 10 to 14.
    EXPECT_EQ(countPixels(8), 11 * 5);
    EXPECT_EQ(pixelAt(0, 9, 12), 0);
}

TEST_F(FloodFillTest, PatternRowsRepeatDownThePage) {
    const FillPattern stripes = pattern({{255, 0, 0, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}});
    setClip(0, 0, 7, 6);
    floodFill(0, 0, stripes, 8);
    EXPECT_EQ(pageArt(0, 0, 8, 7),
              (Art{"11111111", "22222222", "44444444", "11111111", "22222222", "44444444", "11111111"}));
}

TEST_F(FloodFillTest, PatternWithoutRowsIsErrorFive) {
    FillPattern none;
    EXPECT_EQ(testing::raisedCode([&] { floodFill(5, 5, none, 8); }), 5);
    // The refusal leaves the page as it was, with no pixel painted.
    EXPECT_EQ(countPixels(0), ScreenWidth * ScreenHeight);
}

}  // namespace
}  // namespace tessel
