/*
 * Checks the path from a text to pixels: the table that turns a byte into a glyph number, the
 * drawing of those glyphs, the breaking of a text into lines, and the digits of the level numbers
 * in the toolbar. The table, line and digit tests call plain functions and need no screen. The
 * drawing tests share a fixture that paints the page in colour 5 beforehand, so a pixel of another
 * colour is one that the drawing has touched. The level number test also writes to the shared
 * editor's level and sets it back at the end.
 */
#include <gtest/gtest.h>

#include "sheet/image_banks.h"
#include "tests/support/map_checks.h"
#include "ui/level_number_box.h"
#include "ui/text.h"
#include "ui/text_lines.h"

namespace tessel::testing {
namespace {

TEST(GlyphIndex, MapsEachCharacterToItsGlyph) {
    // Samples from each group, among them the neighbours of the cursor mark: 179 has a glyph,
    // while 178 and 180 do not. Bytes without a glyph of their own, small letters included, share
    // glyph 50.
    constexpr struct {
        int byte, glyph;
    } Cases[] = {
        {'0', 0},  {'9', 9},  {'A', 10}, {'Z', 35}, {'#', 36}, {'.', 37}, {':', 38}, {'\'', 39}, {'/', 40},
        {'?', 41}, {'(', 42}, {')', 43}, {',', 44}, {'-', 45}, {';', 46}, {64, 47},  {'\\', 48}, {' ', 49},
        {'*', 51}, {179, 52}, {'a', 50}, {'z', 50}, {'&', 50}, {0, 50},   {255, 50}, {178, 50},  {180, 50},
    };
    for (const auto& c : Cases) EXPECT_EQ(glyphIndex[static_cast<std::size_t>(c.byte)], c.glyph) << c.byte;
    // The table has an entry past the last byte value, and it holds 0, not the shared glyph 50.
    EXPECT_EQ(glyphIndex[256], 0);
    // Counts the bytes that have their own glyph, which also finds a stray entry for a byte that
    // is not among the samples.
    int mapped = 0;
    for (int b = 0; b < 256; ++b) mapped += glyphIndex[static_cast<std::size_t>(b)] != 50;
    EXPECT_EQ(mapped, 10 + 26 + 16);  // digits, letters and the sixteen other characters
}

class DrawTextTest : public SyntheticViewTest {
protected:
    // The clip is lifted before the fill; otherwise part of the page could keep its old content
    // and be counted as changed.
    void SetUp() override {
        SyntheticViewTest::SetUp();
        clearClip();
        fillBox(0, 0, 319, 199, 5);
    }
    // Whether glyph g stands at (x, y) exactly.
    static ::testing::AssertionResult glyphAt(int g, int x, int y) {
        // The comparison covers the glyph's own width and height, so narrow glyphs say nothing
        // about the rest of their cell.
        const Block& b = testing::testEditor().banks.glyphImages.slot(g);
        for (int j = 0; j < b.height; ++j)
            for (int i = 0; i < b.width; ++i)
                if (pixelAt(0, x + i, y + j) != b.at(i, j))
                    return ::testing::AssertionFailure() << "glyph " << g << " pixel " << i << "," << j;
        return ::testing::AssertionSuccess();
    }
    // A pixel drawn in colour 5 itself is not counted.
    static int changedPixels() {
        int n = 0;
        for (int y = 0; y < ScreenHeight; ++y)
            for (int x = 0; x < ScreenWidth; ++x) n += pixelAt(0, x, y) != 5;
        return n;
    }
};

TEST_F(DrawTextTest, GlyphsStandAtAnEightPixelPitchFromXPlus8) {
    // The text starts 8 pixels right of the x given: 205 + 8 = 213, and the second digit is at
    // 221.
    drawText(testing::testEditor().banks, 205, 8, "99");
    EXPECT_TRUE(glyphAt(9, 213, 8));
    EXPECT_TRUE(glyphAt(9, 221, 8));
    // Digits are 7 wide: the eighth column of each cell keeps what it had.
    for (int y = 8; y < 16; ++y) {
        EXPECT_EQ(pixelAt(0, 220, y), 5);
        EXPECT_EQ(pixelAt(0, 228, y), 5);
    }
}

TEST_F(DrawTextTest, AStringCoversItsCellsOpaquely) {
    // An x with a fraction ends on a whole pixel: 100.4 + 8 gives 108.
    drawText(testing::testEditor().banks, 100.4, 50, "A?B");
    EXPECT_TRUE(glyphAt(10, 108, 50));
    EXPECT_TRUE(glyphAt(41, 116, 50));
    EXPECT_TRUE(glyphAt(11, 124, 50));
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) {
            // The three cells of the text, 108 to 131 across and 50 to 57 down. Outside them
            // nothing may change.
            if (x >= 108 && x <= 131 && y >= 50 && y <= 57) continue;
            ASSERT_EQ(pixelAt(0, x, y), 5) << x << "," << y;
        }
    // Drawn over the first text at the same place, so it also shows that the old glyphs are
    // covered.
    drawText(testing::testEditor().banks, 100, 50, "a&c");  // unmapped bytes, one glyph for all
    for (int x : {108, 116, 124}) EXPECT_TRUE(glyphAt(50, x, 50));
}

TEST_F(DrawTextTest, AnEmptyStringDrawsNothing) {
    drawText(testing::testEditor().banks, 10, 10, "");
    EXPECT_EQ(changedPixels(), 0);
}

TEST(BreakIntoLines, BreaksAtBlanksAndCutsOnlyAWordLongerThanALine) {
    using Lines = std::vector<std::string>;
    // With lines of 24, a word too long for a line starts on a new one and is cut after the last
    // "/" that fits. "/HOME/DESIGNER/.LOCAL/" has 22 characters, and "STATE/" would make it 28.
    // "STATE/TESSEL/" and "RECOVER.MAP." would come to 25 together, one too many. Blanks at the
    // ends and repeated blanks vanish, and an empty text gives no lines at all.
    const struct {
        const char* text;
        Lines lines;
    } Cases[] = {
        {"UNSAVED MAP KEPT IN RECOVER.MAP. OPEN IT?", {"UNSAVED MAP KEPT IN", "RECOVER.MAP. OPEN IT?"}},
        {"ABCDEFGHIJKLMNOPQRSTUVWX YZ", {"ABCDEFGHIJKLMNOPQRSTUVWX", "YZ"}},  // a word of a whole line
        {"  TWO   BLANKS  ", {"TWO BLANKS"}},
        {"IN /HOME/DESIGNER/.LOCAL/STATE/TESSEL/RECOVER.MAP.",
         {"IN", "/HOME/DESIGNER/.LOCAL/", "STATE/TESSEL/", "RECOVER.MAP."}},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", {"ABCDEFGHIJKLMNOPQRSTUVWX", "YZ0123"}},  // no "/": cut full
        {"", {}},
    };
    for (const auto& c : Cases) EXPECT_EQ(breakIntoLines(c.text, 24), c.lines) << c.text;
}

TEST(NumberDigits, HaveNoSignPosition) {
    EXPECT_EQ(numberDigits(0), "0");
    EXPECT_EQ(numberDigits(7), "7");
    EXPECT_EQ(numberDigits(20), "20");
    EXPECT_EQ(numberDigits(499), "499");
    // -5 and 5 thus give the same text, so the result cannot tell a negative number from a
    // positive one.
    EXPECT_EQ(numberDigits(-5), "5") << "the sign position goes, minus sign and all";
}

TEST_F(DrawTextTest, EachLevelNumberIsWrittenInItsOwnBox) {
    // First and last pixel column of each box. Number 4 has the widest one, 24 pixels, since it
    // can have three digits.
    constexpr struct {
        int number, value, x1, x2;
    } Boxes[] = {{1, 20, 212, 227}, {2, 7, 229, 244}, {3, 13, 246, 261}, {4, 499, 263, 286}};
    for (const auto& b : Boxes) {
        fillBox(0, 0, 319, 199, 5);
        // The map view lies below the toolbar, so under this clip the number would not appear
        // unless rewriteLevelNumber changes the clip itself.
        setMapViewClip();
        testing::testEditor().level.levelNumbers[b.number] = static_cast<std::int16_t>(b.value);
        rewriteLevelNumber(testing::testEditor().banks, testing::testEditor().level, b.number);
        const std::string digits = numberDigits(b.value);
        SCOPED_TRACE(b.number);
        // Glyphs 0 to 9 are the digits, so the character minus '0' is the glyph number. The first
        // digit starts one pixel inside the box.
        for (std::size_t i = 0; i < digits.size(); ++i)
            EXPECT_TRUE(glyphAt(digits[i] - '0', b.x1 + 1 + 8 * static_cast<int>(i), 8));
        for (int y = 0; y < ScreenHeight; ++y)
            for (int x = 0; x < ScreenWidth; ++x) {
                const bool inBox = x >= b.x1 && x <= b.x2 && y >= 8 && y <= 15;
                if (!inBox) {
                    ASSERT_EQ(pixelAt(0, x, y), 5) << x << "," << y;
                } else if (x > b.x1 + 8 * static_cast<int>(digits.size())) {
                    // Right of the last digit's cell the box must be black, which removes digits
                    // of a longer number before it. For the 7 in box 2 the cell ends at 229 + 8 =
                    // 237, so columns 238 to 244 are checked.
                    ASSERT_EQ(pixelAt(0, x, y), 0) << x << "," << y;
                }
            }
    }
    // The editor is shared, so the numbers written here would otherwise stay in its level.
    testing::testEditor().level = Level{};
}

}  // namespace
}  // namespace tessel::testing
