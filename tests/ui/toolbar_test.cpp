// The toolbar strip as drawn at start, and what a click on each slot does.
#include <gtest/gtest.h>

#include <vector>

#include "map/level.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "sheet/image_banks.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/named_cases.h"
#include "tests/ui/ui_checks.h"
#include "ui/text.h"
#include "ui/toolbar.h"
#include "ui/toolbar_state.h"

namespace tessel::testing {
namespace {

// A slot is 16 pixels wide inside and has one border column, hence the step of 17. Slot 12, for
// example, starts at 17 * 12 + 8 = 212.
constexpr int slotLeft(int slot) { return 17 * slot + 8; }
// Both corners are part of the rectangle, which makes it 16 by 16 pixels.
Rect slotInside(int slot) { return {slotLeft(slot), 8, slotLeft(slot) + 15, 23}; }

const Block& glyphFor(char c) {
    return testing::testEditor().banks.glyphImages.slot(glyphIndex[static_cast<unsigned char>(c)]);
}

using ToolbarTest = HeadlessTest;

// --- The strip after start ---------------------------------------------------

TEST_F(ToolbarTest, StripBordersAndTheOpenDoubleField) {
    // The 18 slots have 19 border columns, from x 7 to 17 * 18 + 7 = 313.
    for (int s = 0; s <= 18; ++s) {
        const int x = 17 * s + 7;
        for (int y = 7; y <= 24; ++y) {
            // Column 279 is the border between slots 15 and 16, which together hold number 4. It
            // is open (colour 0) between the top and bottom borders, while rows 7 and 24 run
            // through it.
            const bool doubleFieldGap = x == 279 && y >= 8 && y <= 23;
            EXPECT_EQ(pixelAt(0, x, y), doubleFieldGap ? 0 : 8) << "x " << x << " y " << y;
        }
    }
    for (int x = 7; x <= 313; ++x) {
        EXPECT_EQ(pixelAt(0, x, 7), 8) << x;
        EXPECT_EQ(pixelAt(0, x, 24), 8) << x;
    }
}

TEST_F(ToolbarTest, FrameColourAroundTheStrip) {
    // Points close to the strip and the map view on their outer sides: x 6 and 314 are next to the
    // border columns 7 and 313, and y 25 is right under the bottom border.
    for (auto [x, y] : std::vector<std::pair<int, int>>{
             {0, 0}, {6, 15}, {319, 0}, {314, 15}, {160, 3}, {160, 25}, {2, 100}, {317, 199}})
        EXPECT_EQ(pixelAt(0, x, y), 3) << x << "," << y;
}

TEST_F(ToolbarTest, ButtonsPaletteNumbersAndTheSelectionMark) {
    // Slots 1, 11 and 17 have a colour-7 background (icons XOR-ed onto it).
    for (int s : {1, 11, 17}) EXPECT_EQ(pixelAt(0, slotLeft(s), 8), 7) << s;
    // Slot 0 holds the checkered fill of colours 0, 7 and 15.
    bool seven = false, fifteen = false;
    for (int y = 8; y <= 23; ++y)
        for (int x = 8; x <= 23; ++x) {
            // The exact pattern is left open. It is enough that no other colour occurs and, as
            // checked after the loop, that both 7 and 15 do.
            const int c = pixelAt(0, x, y);
            EXPECT_TRUE(c == 0 || c == 7 || c == 15) << x << "," << y << " is " << c;
            seven |= c == 7;
            fifteen |= c == 15;
        }
    // Without this, a slot left black would pass, because 0 is one of the colours allowed.
    EXPECT_TRUE(seven && fifteen);
    // Pieces 4..11 in slots 3..10, each XOR-ed onto a black inside.
    for (int p = 4; p <= 11; ++p) {
        // With the scroll at 0, slot s shows piece s + 1, so piece p is looked for in slot p - 1.
        const Block& tile = testing::testEditor().banks.tileImages.slot(p);
        for (int y = 8; y <= 23; ++y)
            for (int x = 0; x < 16; ++x) {
                // XOR onto black leaves the picture unchanged. Where a tile is smaller than the
                // slot, the rest of the inside has to stay black.
                const int want = x < tile.width && y - 8 < tile.height ? tile.at(x, y - 8) : 0;
                ASSERT_EQ(pixelAt(0, slotLeft(p - 1) + x, y), want) << "piece " << p;
            }
    }
    // Slot 2 carries piece 3 under the selection mark.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(pixelAt(0, slotLeft(2) + x, 8 + y),
                      testing::testEditor().banks.tileImages.slot(3).at(x, y) ^
                          testing::testEditor().banks.selectionImage.slot(0).at(x, y));
    // Level numbers 0, 0, 0 and 59, and the "*&" picture below number 1.
    EXPECT_TRUE(blockAt(0, 213, 8, glyphFor('0')));
    // A number starts one pixel inside its slot: slotLeft(13) + 1 = 230, and slotLeft(14) + 1 =
    // 247. Number 4 begins in slot 15, at 263 + 1 = 264, with its second digit 8 pixels on.
    EXPECT_TRUE(blockAt(0, 230, 8, glyphFor('0')));
    EXPECT_TRUE(blockAt(0, 247, 8, glyphFor('0')));
    EXPECT_TRUE(blockAt(0, 264, 8, glyphFor('5')));
    EXPECT_TRUE(blockAt(0, 272, 8, glyphFor('9')));
    EXPECT_TRUE(blockAt(0, 212, 16, glyphFor('*')));
    // "&" has no glyph of its own and draws glyph 50, the one shared by the unmapped bytes.
    EXPECT_TRUE(blockAt(0, 220, 16, glyphFor('&')));
    // The drawing leaves the clip on the map view.
    const ClipRect clip = currentClip();
    // This clip starts at row 26, below the strip's bottom border at row 24, so what is drawn to
    // the map view afterwards cannot reach the toolbar.
    EXPECT_EQ(clip.x1, 6);
    EXPECT_EQ(clip.y1, 26);
    EXPECT_EQ(clip.x2, 314);
    EXPECT_EQ(clip.y2, 198);
}

TEST_F(ToolbarTest, ThreeDigitNumberFillsTheDoubleField) {
    // Set directly, past the click code, so the toolbar has to be drawn again to show it.
    testing::testEditor().level.levelNumbers[4] = 499;
    drawToolbar(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level);
    EXPECT_TRUE(blockAt(0, 264, 8, glyphFor('4')));
    EXPECT_TRUE(blockAt(0, 272, 8, glyphFor('9')));
    // The third digit lies wholly in slot 16, which begins at 280.
    EXPECT_TRUE(blockAt(0, 280, 8, glyphFor('9')));
    // The rows below the digits: the column between the two slots stays open there as well.
    for (int y = 16; y <= 23; ++y) EXPECT_EQ(pixelAt(0, 279, y), 0) << y;
}

// --- What a click changes ----------------------------------------------------

struct ToolbarState {
    // The defaults are the state at start, so a case names just what differs from it. The palette
    // is a ring of 70 pieces, and scroll -8 to -1 shows the same as 62 to 69. The selection is the
    // piece number less 1, so 2 is piece 3, and -1 is the clear tool.
    int scroll = 0, selected = 2, wallStyle = 0;
    // Number 1 runs from 0 to 20. Number 4 runs from 59 to 499 in steps of ten, and both wrap at
    // either end.
    int n1 = 0, n2 = 0, n3 = 0, n4 = 59;
    // Numbers 2 and 3 depend on it: without marker B a step up makes them 0. With it, the two
    // share a total of 20.
    bool markerB = false;
};

// A click and the state before and after it. Fields the click should not touch are repeated in the
// second state, since the whole state is compared.
struct ActionCase {
    const char* name;
    ToolbarState before;
    int slot, button;  // button -1 left, 0 right
    ToolbarState after;
    // 1 asks the caller to open the menu. The left click on slot 17 is the case that gives it.
    int result = 0;
    friend void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }
};

// Changes the values alone and draws nothing, so after this the strip on the page may not match
// the state. That suits tests that look at the values and not at the pixels.
void apply(const ToolbarState& s) {
    testing::testEditor().toolbar.PieceScroll = static_cast<std::int16_t>(s.scroll);
    testing::testEditor().toolbar.SelectedPiece = static_cast<std::int16_t>(s.selected);
    testing::testEditor().toolbar.WallStyle = static_cast<std::int16_t>(s.wallStyle);
    testing::testEditor().level.levelNumbers[1] = static_cast<std::int16_t>(s.n1);
    testing::testEditor().level.levelNumbers[2] = static_cast<std::int16_t>(s.n2);
    testing::testEditor().level.levelNumbers[3] = static_cast<std::int16_t>(s.n3);
    testing::testEditor().level.levelNumbers[4] = static_cast<std::int16_t>(s.n4);
    // A default CellPosition stands for a marker that is not placed. Any placed position would do
    // for the cases here.
    testing::testEditor().level.markerB = s.markerB ? CellPosition{4, 7} : CellPosition{};
}

constexpr int Left = -1, Right = 0;
// Takes a copy, so it can wrap a state written in place in the table below.
ToolbarState withB(ToolbarState s) {
    s.markerB = true;
    return s;
}

// Where the wraps come from: scroll -8 less 1 is -9, and 70 more is 61. Number 2 at 15 next to a 5
// uses up the total of 20, so up gives 0, and down from 0 gives 20 - 5 = 15. Slot 2 at scroll -8
// gives -6, and 70 more is 64, which is piece 65. In the out-of-range case 32767 + 10 does not fit
// into 16 bits, so the limit has to be found without storing that sum.
const ActionCase actionCases[] = {
    {"scroll on wraps 69 to 0", {.scroll = 69}, 11, Left, {.scroll = 0}},
    {"scroll on from 0", {}, 11, Left, {.scroll = 1}},
    {"scroll back from 0", {}, 1, Left, {.scroll = -1}},
    {"scroll back wraps -8 to 61", {.scroll = -8}, 1, Left, {.scroll = 61}},
    {"scroll slots ignore the right button", {.scroll = 5}, 11, Right, {.scroll = 5}},
    {"number 4 up wraps 499 to 59 (slot 16)", {.n4 = 499}, 16, Left, {.n4 = 59}},
    {"number 4 up by ten (slot 15)", {.n4 = 59}, 15, Left, {.n4 = 69}},
    {"number 4 down wraps 59 to 499", {.n4 = 59}, 15, Right, {.n4 = 499}},
    {"number 1 up wraps 20 to 0", {.n1 = 20}, 12, Left, {.n1 = 0}},
    {"number 1 down wraps 0 to 20", {.n1 = 0}, 12, Right, {.n1 = 20}},
    {"number 2 up without marker B is forced to 0", {.n2 = 7}, 13, Left, {.n2 = 0}},
    {"number 2 down without marker B stays", {.n2 = 7}, 13, Right, {.n2 = 7}},
    {"number 3 up without marker B is forced to 0", {.n3 = 3}, 14, Left, {.n3 = 0}},
    {"number 2 up with marker B", withB({.n2 = 4, .n3 = 5}), 13, Left, withB({.n2 = 5, .n3 = 5})},
    {"number 2 up past the shared 20", withB({.n2 = 15, .n3 = 5}), 13, Left, withB({.n2 = 0, .n3 = 5})},
    {"number 2 down from 0 takes what 3 leaves", withB({.n2 = 0, .n3 = 5}), 13, Right, withB({.n2 = 15, .n3 = 5})},
    {"number 3 down from 0 takes what 2 leaves", withB({.n2 = 4, .n3 = 0}), 14, Right, withB({.n2 = 4, .n3 = 16})},
    {"number 3 up at the shared 20", withB({.n2 = 10, .n3 = 10}), 14, Left, withB({.n2 = 10, .n3 = 0})},
    {"a file's out-of-range number steps without overflow", {.n4 = 32767}, 15, Left, {.n4 = 59}},
    {"menu button, left", {}, 17, Left, {}, 1},
    {"menu button, right does not open the menu", {}, 17, Right, {}, 0},
    {"palette piece 5 keeps the wall style", {.wallStyle = 15}, 4, Left, {.selected = 4, .wallStyle = 15}},
    {"palette ignores the right button", {}, 6, Right, {}},
    {"clear tool", {}, 0, Left, {.selected = -1}},
    {"clear tool again changes nothing", {.selected = -1}, 0, Left, {.selected = -1}},
    {"a palette piece after the clear tool", {.selected = -1}, 3, Left, {.selected = 3}},
    {"the selected slot again", {}, 2, Left, {}},
    {"a piece seen through the scroll", {.scroll = -8}, 2, Left, {.scroll = -8, .selected = 64}},
};

class ToolbarActionTest : public HeadlessTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ToolbarActionTest, ChangesTheStateAsTheSlotSays) {
    const ActionCase& c = GetParam();
    // The state must be in place before the click, as toolbarAction works from the current values.
    apply(c.before);
    const double t = secondsNow();
    EXPECT_EQ(toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level,
                            c.slot, c.button),
              c.result);
    EXPECT_GT(secondsNow(), t) << "an action lasts until the clock ticks";
    // All values are compared, not just the one the slot stands for, so a side effect on another
    // field shows up.
    EXPECT_EQ(testing::testEditor().toolbar.PieceScroll, c.after.scroll);
    EXPECT_EQ(testing::testEditor().toolbar.SelectedPiece, c.after.selected);
    EXPECT_EQ(testing::testEditor().toolbar.WallStyle, c.after.wallStyle);
    EXPECT_EQ(testing::testEditor().level.levelNumbers[1], c.after.n1);
    EXPECT_EQ(testing::testEditor().level.levelNumbers[2], c.after.n2);
    EXPECT_EQ(testing::testEditor().level.levelNumbers[3], c.after.n3);
    EXPECT_EQ(testing::testEditor().level.levelNumbers[4], c.after.n4);
    const ClipRect clip = currentClip();
    // Whatever the slot, the clip is back on the map view when the action returns, including for
    // clicks that are ignored.
    EXPECT_EQ(clip.x1, 6);
    EXPECT_EQ(clip.y2, 198);
}

INSTANTIATE_TEST_SUITE_P(Slots, ToolbarActionTest, ::testing::ValuesIn(actionCases), caseName);

// Piece p shows in slot 2 when testing::testEditor().toolbar.PieceScroll is p - 3.
struct WallStyleCase {
    // The number as shown in the palette, counted from 1. SelectedPiece will hold one less.
    int piece;
    // Where a change is expected, the style before differs from the one after; otherwise a choice
    // that left it alone would pass.
    int before, after;
};

TEST_F(ToolbarTest, ChoosingAPieceSetsTheWallStyle) {
    // The table holds both ends of each range: 11 to 25 give style 0, 26 to 40 give 15 and 41 to
    // 55 give 30. Pieces 62, 63 and 64 give 0, 15 and 30 one by one. The pieces next to these
    // ranges, 10, 56 and 65, and the last piece, 72, keep the style they find.
    const WallStyleCase cases[] = {
        {11, 30, 0}, {25, 30, 0}, {26, 0, 15},  {40, 0, 15},  {41, 0, 30},  {55, 0, 30},  {62, 30, 0},
        {63, 0, 15}, {64, 0, 30}, {10, 15, 15}, {56, 15, 15}, {65, 30, 30}, {72, 15, 15},
    };
    for (const WallStyleCase& c : cases) {
        // Starts each case from a fresh toolbar, so the piece chosen in the case before has no
        // influence.
        testing::testEditor().toolbar = {};
        // Brings the piece to slot 2, which is then clicked. Piece 72 needs scroll 69, the highest
        // value the scroll takes before it wraps.
        testing::testEditor().toolbar.PieceScroll = static_cast<std::int16_t>(c.piece - 3);
        testing::testEditor().toolbar.WallStyle = static_cast<std::int16_t>(c.before);
        toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level, 2, Left);
        EXPECT_EQ(testing::testEditor().toolbar.SelectedPiece, c.piece - 1) << "piece " << c.piece;
        EXPECT_EQ(testing::testEditor().toolbar.WallStyle, c.after) << "piece " << c.piece;
    }
}

TEST_F(ToolbarTest, ElevenScrollsFrom69CountOnFrom0) {
    testing::testEditor().toolbar.PieceScroll = 69;
    // The first of the eleven clicks is the wrap from 69 to 0, and the other ten count up to 10.
    for (int expected = 0; expected <= 10; ++expected) {
        toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level, 11,
                      Left);
        EXPECT_EQ(testing::testEditor().toolbar.PieceScroll, expected);
    }
}

// --- What a click draws ------------------------------------------------------

TEST_F(ToolbarTest, NumberSlotFlashesOnTheVisiblePageOnly) {
    toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level, 12,
                  Left);  // number 1 becomes 1
    // Copied after the action has returned, so it is the picture without the press.
    const Page drawn = drawingPage();
    EXPECT_TRUE(blockAt(0, 213, 8, glyphFor('1')));
    // The visible page was copied while the slot was pressed; the drawing page
    // has the press taken off again.
    EXPECT_TRUE(xorBlockAt(drawn, 1, slotLeft(12), 8, testing::testEditor().banks.buttonDownImage.slot(0)));
    // The press is the sole difference between the two pages. As they agree under the XOR as well,
    // the visible page already has the new number in the pressed slot.
    EXPECT_TRUE(sameOutside(drawn, visiblePage(), slotInside(12)));
}

TEST_F(ToolbarTest, DoubleFieldFlashesAsAWhole) {
    // A click on slot 16 adds ten just like one on slot 15, so 59 becomes 69.
    toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level, 16, Left);
    const Page drawn = drawingPage();
    EXPECT_TRUE(blockAt(0, 264, 8, glyphFor('6')));
    EXPECT_TRUE(blockAt(0, 272, 8, glyphFor('9')));
    // Both halves are pressed although one was clicked: the picture is put on at 263 for slot 15
    // and at 280 for slot 16.
    EXPECT_TRUE(xorBlockAt(drawn, 1, 263, 8, testing::testEditor().banks.buttonDownImage.slot(0)));
    EXPECT_TRUE(xorBlockAt(drawn, 1, 280, 8, testing::testEditor().banks.buttonDownImage.slot(0)));
    // The area from 263 to 295 is two insides of 16 and the open column 279 between them.
    EXPECT_TRUE(sameOutside(drawn, visiblePage(), {263, 8, 295, 23}));
}

TEST_F(ToolbarTest, MenuButtonLeavesTheDrawingPageAsItWas) {
    const Page start = drawingPage();
    EXPECT_EQ(toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level, 17,
                            Left),
              1);
    EXPECT_TRUE(samePage(start, drawingPage()));
    // The visible page still shows the button pressed after the return, while the drawing page is
    // already back to normal. The pressed look lasts until the page is shown again.
    EXPECT_TRUE(xorBlockAt(start, 1, slotLeft(17), 8, testing::testEditor().banks.buttonDownImage.slot(0)));
}

TEST_F(ToolbarTest, RightClicksThatDoNothingDrawNothing) {
    // Makes the visible page equal to the drawing page first, so that both can be compared with
    // one copy.
    showPage();
    const Page start = drawingPage();
    // One or more of each kind of slot without a right-button action: the clear tool, both scroll
    // buttons, palette pieces and the menu. The number slots are left out, as the right button
    // counts down there.
    for (int slot : {0, 1, 2, 5, 10, 11, 17}) {
        EXPECT_EQ(toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level,
                                slot, Right),
                  0);
        EXPECT_TRUE(samePage(start, drawingPage())) << slot;
        EXPECT_TRUE(samePage(start, visiblePage())) << slot;
    }
}

TEST_F(ToolbarTest, SelectionAndClearToolMarksMoveAndComeOff) {
    const Page start = drawingPage();
    // Both pictures are XOR-ed onto a slot, so putting one on a second time takes it off. A mark
    // drawn once too often or too rarely therefore shows as a difference from start.
    const Block& mark = testing::testEditor().banks.selectionImage.slot(0);
    const Block& pressed = testing::testEditor().banks.buttonDownImage.slot(0);

    toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level, 4,
                  Left);  // piece 5
    // start has the mark on slot 2, so start XOR mark is that slot without it. On slot 4, which
    // had none, the same operation means that the mark is now there.
    EXPECT_TRUE(xorBlockAt(start, 0, slotLeft(2), 8, mark)) << "the old mark comes off";
    EXPECT_TRUE(xorBlockAt(start, 0, slotLeft(4), 8, mark));
    const Page piece5 = drawingPage();

    // The action has to notice that nothing changes. Moving the mark as usual would be harmless to
    // the state, but drawing it once more would wipe it off.
    toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level, 4,
                  Left);  // the same slot again
    EXPECT_TRUE(samePage(piece5, drawingPage()));

    toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level, 0,
                  Left);  // clear tool
    // The clear tool is shown as chosen by the pressed picture on its own slot, not by the
    // selection mark.
    EXPECT_TRUE(xorBlockAt(start, 0, 8, 8, pressed));
    // Still compared with start, where slot 2 had the mark: it came off with the first click and
    // must not return here.
    EXPECT_TRUE(xorBlockAt(start, 0, slotLeft(2), 8, mark));
    EXPECT_TRUE(sameInside(start, drawingPage(), slotInside(4))) << "the selection mark is off";
    // Slots 0 to 2 are left out, as 0 has the press and 2 has lost its mark. Everything else is as
    // it was at start.
    EXPECT_TRUE(sameOutside(start, drawingPage(), {8, 8, slotLeft(2) + 15, 23}));
    const Page cleared = drawingPage();

    toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level, 0,
                  Left);  // nothing to do
    EXPECT_TRUE(samePage(cleared, drawingPage()));

    // Has to take the press off slot 0 and put the mark on slot 2. If either were missing, the
    // page would differ from start.
    toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level, 2,
                  Left);  // piece 3 again: back to the start picture
    EXPECT_TRUE(samePage(start, drawingPage()));
}

TEST_F(ToolbarTest, ScrollingTakesTheMarkAlongAndBringsItBack) {
    const Page start = drawingPage();
    toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level, 11,
                  Left);  // piece 3 leaves the palette to the left
    for (int s = 2; s <= 10; ++s) {
        // One step on moves the pieces a slot to the left, so slot s shows piece s + 2 instead of
        // s + 1. The tiles must match exactly, which also proves that no mark stayed behind on
        // slot 2.
        const Block& tile = testing::testEditor().banks.tileImages.slot(s + 2);
        EXPECT_TRUE(blockAt(0, slotLeft(s), 8, tile)) << "slot " << s << " shows piece " << s + 2;
    }
    toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level, 1, Left);
    // Checked slot by slot before the whole page, so that a failure names the slot.
    for (int s = 2; s <= 10; ++s) EXPECT_TRUE(sameInside(start, drawingPage(), slotInside(s))) << "slot " << s;
    EXPECT_TRUE(samePage(start, drawingPage()));
}

TEST_F(ToolbarTest, PaletteAtScrollMinus8ShowsThePiecesAfter64) {
    // Set one step short of the goal. The click on the back button then does the last step and
    // redraws the palette, which setting the value alone would not do.
    testing::testEditor().toolbar.PieceScroll = -7;
    toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level, 1, Left);
    // The pieces run from 3 to 72 as a ring. Slot s shows piece s + 1 - 8, with 70 added when that
    // is below 3, so slot 2 shows 65, slot 9 shows 72 and slot 10 is back at 3.
    ASSERT_EQ(testing::testEditor().toolbar.PieceScroll, -8);
    // Pieces 65..68: marker A in its four forms; 69 marker B.
    for (int k = 0; k <= 3; ++k)
        EXPECT_TRUE(blockAt(0, slotLeft(2 + k), 8, testing::testEditor().banks.markerImages.slot(k))) << 65 + k;
    // (Its last three columns lie under the picture of piece 70 next to it.)
    EXPECT_TRUE(blockAt(0, slotLeft(6), 8, testing::testEditor().banks.itemImages.slot(1), 13));
    // Pieces 71 and 72, XOR-ed onto the black inside.
    EXPECT_TRUE(blockAt(0, slotLeft(8) + 1, 9, testing::testEditor().banks.paletteExtraImages.slot(0)));
    // The two extra pictures are smaller than the slot and stand inside it with different offsets,
    // here 2 pixels across and 1 down.
    EXPECT_TRUE(blockAt(0, slotLeft(9) + 2, 9, testing::testEditor().banks.paletteExtraImages.slot(1)));
    // Piece 3 in slot 10 carries the selection mark, which scrolled along.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(pixelAt(0, slotLeft(10) + x, 8 + y),
                      testing::testEditor().banks.tileImages.slot(3).at(x, y) ^
                          testing::testEditor().banks.selectionImage.slot(0).at(x, y));
}

TEST_F(ToolbarTest, PieceSeventyStaysInsideItsSlot) {
    // The way the map view draws this object: its upper picture starts 4
    // pixels left of and 3 above the slot's inside, but only the part inside
    // the slot is drawn, since only the inside is cleared when the slot changes.
    clearClip();
    // Black under the whole strip, so that the pixels found are those of this one piece, without
    // borders or neighbours.
    fillBox(0, 0, 319, 30, 0);
    // Called directly for slot 5, so neither the scroll nor the selection mark plays a part.
    drawPalettePiece(testing::testEditor().banks, 5, 70);
    const int x = slotLeft(5);
    const Block& item = testing::testEditor().banks.itemImages.slot(0);
    const Block& upper = testing::testEditor().banks.tileImages.slot(4);
    for (int y = 0; y <= 30; ++y)
        for (int px = 0; px < 320; ++px) {
            // The expected pixel is put together the way the piece is drawn: start with black,
            // then XOR both pictures onto it where they apply. Where they overlap, the result is
            // the XOR of the two and not the upper one alone.
            int want = 0;
            if (px >= x + 6 && px < x + 6 + item.width && y >= 16 && y < 16 + item.height)
                want ^= item.at(px - x - 6, y - 16);
            // Limits the upper picture to the slot. It starts at x - 4 and row 5, so its first 4
            // columns and first 3 rows are cut off.
            const bool inSlot = px >= x && px <= x + 15 && y >= 8 && y <= 23;
            if (inSlot && px >= x - 4 && px < x - 4 + upper.width && y >= 5 && y < 5 + upper.height)
                want ^= upper.at(px - x + 4, y - 5);
            // The whole width is checked down to row 30, so a pixel that strays into a
            // neighbouring slot or below the strip is found.
            ASSERT_EQ(pixelAt(0, px, y), want) << px << "," << y;
        }
}

TEST_F(ToolbarTest, ScrollingAFullRingLeavesTheStripAsItWas) {
    const Page start = drawingPage();
    // The ring has 70 pieces, so 70 steps return to the start: 0 to 69 takes 69, and the last one
    // wraps to 0.
    for (int i = 0; i < 70; ++i)
        toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level, 11,
                      Left);
    EXPECT_EQ(testing::testEditor().toolbar.PieceScroll, 0);
    // Back takes 70 steps as well, by another path: eight down to -8, one for the wrap to 61 and
    // 61 more down to 0.
    for (int i = 0; i < 70; ++i)
        toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level, 1, Left);
    EXPECT_EQ(testing::testEditor().toolbar.PieceScroll, 0);
    // Just the rows above the map view. Over 140 redraws, a mark or picture that was not taken off
    // properly would have left a trace here.
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_EQ(pixelAt(0, x, y), start[y * 320 + x]) << x << "," << y;
}

}  // namespace
}  // namespace tessel::testing
