// The message box: its layout from the length of the text, and what ends it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "sheet/image_banks.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/named_cases.h"
#include "tests/ui/ui_checks.h"
#include "ui/message_box.h"
#include "ui/screen_positions.h"
#include "ui/text.h"

namespace tessel::testing {
namespace {

// 48 characters, exactly two lines of 24. The second line begins with the last six of the blanks
// after "EDITOR", so its "B" is character 30 and stands in the seventh cell.
const std::string Title = "TESSEL,THE GORBLE EDITOR      BETA VERSION      ";

// The cast matters where char is signed: a byte above 127 would otherwise become a negative index
// into the table.
const Block& glyphFor(char c) {
    return testing::testEditor().banks.glyphImages.slot(glyphIndex[static_cast<unsigned char>(c)]);
}

// messageBox does not return until something dismisses it, so a test cannot look at the box after
// the call. The input and the look at the screen are therefore queued on the machine first and run
// while the box waits.
class MessageBoxTest : public HeadlessTest {
protected:
    // Runs the box with the script given, taking a copy of the drawing page
    // once the box is up; expects the script to dismiss it.
    Page showAndLook(const std::string& text) {
        Page shown{};
        // The order counts: the first wait lets the box be drawn, the call copies the page while
        // it is still up, and Enter comes last because the box is gone from the page once it
        // closes.
        machine->wait(0.05).call([&] { shown = drawingPage(); }).wait(0.05).key("\r");
        messageBox(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin, text);
        return shown;
    }
};

TEST_F(MessageBoxTest, TitleTakesTwoLinesInTheWidestBox) {
    const Page before = drawingPage();
    const Page shown = showAndLook(Title);
    const Page after = drawingPage();
    // Panel cells (7, 11)-(33, 18): pixels (56, 88)-(271, 151).
    EXPECT_TRUE(sameOutside(before, shown, {56, 88, 271, 151}));
    // Without this check a box that drew nothing would pass the comparison above.
    EXPECT_NE(changedInside(before, shown, {56, 88, 271, 151}), 0);
    auto shownAt = [&](int x, int y) { return at(shown, x, y); };
    // The button's outline in colour 8: the top-left corner, the bottom-right corner and a point
    // on the top edge between them.
    EXPECT_EQ(shownAt(117, 127), 8);
    EXPECT_EQ(shownAt(204, 144), 8);
    EXPECT_EQ(shownAt(160, 127), 8);
    // Both lines start at pixel 68; "ACCEPT" at pixel 137, y 132.
    const Block& t = glyphFor('T');
    // "B" is character 30 of Title, so it is number 6 of the second line: x is 68 + 6 * 8 = 116,
    // and y is 9 pixels below the first line, 104 + 9 = 113.
    const Block& b = glyphFor('B');
    const Block& a = glyphFor('A');
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(shownAt(68 + i, 104 + j), t.at(i, j));
            EXPECT_EQ(shownAt(68 + 6 * 8 + i, 113 + j), b.at(i, j));
            EXPECT_EQ(shownAt(137 + i, 132 + j), a.at(i, j));
        }
    // Closing redraws the map view, which removes the whole box.
    EXPECT_TRUE(samePage(before, after));
    EXPECT_TRUE(mouseCursorVisible());
}

TEST_F(MessageBoxTest, ErrorMessageStandsOnOneLine) {
    const Page before = drawingPage();
    // This text has 24 characters, so the box is as wide as for the title. With one line less, the
    // panel's bottom, the button and "ACCEPT" all stand 8 pixels higher than there.
    const Page shown = showAndLook("ERROR 53:CANNOT CONTINUE");
    // half 12, rows 0: panel (56, 88)-(271, 143), button (117, 119)-(204, 136).
    EXPECT_TRUE(sameOutside(before, shown, {56, 88, 271, 143}));
    EXPECT_EQ(at(shown, 117, 119), 8);
    EXPECT_EQ(at(shown, 204, 136), 8);
    const Block& e = glyphFor('E');
    const Block& a = glyphFor('A');
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(at(shown, 68 + i, 104 + j), e.at(i, j));
            EXPECT_EQ(at(shown, 137 + i, 124 + j), a.at(i, j));
        }
}

TEST_F(MessageBoxTest, ShortMessageGetsANarrowBoxOfHalfCells) {
    const Page before = drawingPage();
    // Nine characters give a half width of 4.5 cells, so the panel starts between two cells: 14.5
    // * 8 = 116 on the left, and 25.5 * 8 + 7 = 211 as the last pixel on the right.
    const Page shown = showAndLook("NINE CHAR");
    // half 4.5: panel cells (14.5, 11)-(25.5, 17), pixels 116..211, text from 128.
    EXPECT_TRUE(sameOutside(before, shown, {116, 88, 211, 143}));
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
            // Frame pieces 2 and 3 are the top-left and top-right corners. Finding them at 116 and
            // 204 shows that the pieces move by the half cell too, not just the text.
            EXPECT_EQ(at(shown, 116 + i, 88 + j), testing::testEditor().banks.frameImages.slot(2).at(i, j));
            EXPECT_EQ(at(shown, 204 + i, 88 + j), testing::testEditor().banks.frameImages.slot(3).at(i, j));
            EXPECT_EQ(at(shown, 128 + i, 104 + j), glyphFor('N').at(i, j));
        }
}

// One input and whether it closes the box. PrintTo makes a failure report show the name instead of
// the bytes of the struct.
struct Ending {
    const char* name;
    std::function<void(HeadlessBackend&)> script;
    bool dismisses;
    friend void PrintTo(const Ending& c, std::ostream* os) { *os << c.name; }
};

// Mouse x counts two units for one screen pixel, while y is the same in both. The button drawn
// from pixel 117 is therefore hit from mouse x 234, and 232 (pixel 116) is just left of it.
constexpr MousePoint OnAccept = middleOf(boxAcceptBox(0));  // a box of one row

// The misses lie one pixel outside the button (117, 119)-(204, 136): mouse x 232 is pixel 116, and
// y 137 is the row under it. The key without a character needs its length of 2 spelled out,
// because a string built from the literal alone would end at the zero byte and be empty.
const Ending endings[] = {
    {"Enter", [](HeadlessBackend& m) { m.wait(0.1).key("\r"); }, true},
    {"Escape", [](HeadlessBackend& m) { m.wait(0.1).key("\x1b"); }, true},
    {"a click on ACCEPT", [](HeadlessBackend& m) { m.wait(0.1).click(OnAccept); }, true},
    {"a click on ACCEPT's top row", [](HeadlessBackend& m) { m.wait(0.1).click(234, 119); }, true},
    {"another key", [](HeadlessBackend& m) { m.wait(0.1).typeText("a q"); }, false},
    {"a key without a character", [](HeadlessBackend& m) { m.wait(0.1).key(std::string("\0H", 2)); }, false},
    {"the right button on ACCEPT", [](HeadlessBackend& m) { m.wait(0.1).click(OnAccept, false); }, false},
    {"a click left of the button", [](HeadlessBackend& m) { m.wait(0.1).click(232, 127); }, false},
    {"a click below the button", [](HeadlessBackend& m) { m.wait(0.1).click(300, 137); }, false},
};

class MessageBoxEndingTest : public HeadlessTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(MessageBoxEndingTest, EndsOnlyOnEnterEscapeOrAccept) {
    const Ending& e = GetParam();
    e.script(*machine);
    if (e.dismisses) {
        EXPECT_NO_THROW(messageBox(testing::testEditor().banks, testing::testEditor().level,
                                   testing::testEditor().ViewOrigin, "ERROR 53:CANNOT CONTINUE"));
    } else {
        // An input that does not close the box leaves messageBox waiting until the script has run
        // out, and the machine then throws ScriptEnded. The exception is thus the sign that the
        // box was still up.
        EXPECT_THROW(messageBox(testing::testEditor().banks, testing::testEditor().level,
                                testing::testEditor().ViewOrigin, "ERROR 53:CANNOT CONTINUE"),
                     ScriptEnded);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, MessageBoxEndingTest, ::testing::ValuesIn(endings), caseName);

TEST_F(MessageBoxTest, KeysTypedBeforeItOpensDoNotEndIt) {
    machine->key("\r").key("\x1b");
    secondsNow();  // the keys are now waiting
    ASSERT_EQ(machine->keysWaiting(), 2u);
    // Either of the two waiting keys would close the box if it were read, and then nothing would
    // be thrown.
    EXPECT_THROW(
        messageBox(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin, Title),
        ScriptEnded);
}

TEST_F(MessageBoxTest, HeldButtonKeepsTheBoxUpAndThePointerComesBack) {
    bool upWhileHeld = false;
    // The box has two lines of text here, so the button is asked for with rows 1, not 0 as in
    // OnAccept.
    const MousePoint accept = middleOf(boxAcceptBox(1));
    // The button goes down on ACCEPT and the pointer is then dragged away while it is held. The
    // look at the visible page comes 0.2 seconds after that, so it shows that neither the press
    // nor leaving the button closes the box.
    machine->wait(0.05).moveTo(accept).buttons(true, false).wait(0.1).moveTo(500, 180).wait(0.2).call([&] {
        // The visible page shows the box with its button inverted: outline and
        // background turn to colour 0 while the letters stay.
        upWhileHeld = pixelAt(1, 117, 127) == 0 && pixelAt(1, 204, 144) == 0 && blockAt(1, 68, 104, glyphFor('T'));
    });
    // The release happens at (500, 180), far from the button, and still ends the box: if it did
    // not, the call below would throw ScriptEnded.
    machine->wait(0.1).buttons(false, false).wait(0.1);
    messageBox(testing::testEditor().banks, testing::testEditor().level, testing::testEditor().ViewOrigin, Title);
    EXPECT_TRUE(upWhileHeld);
    // The pointer was at (500, 180) when the button came up, so finding it on ACCEPT means that
    // the box moved it back to where the press was.
    EXPECT_EQ(machine->pointer().x, accept.x);
    EXPECT_EQ(machine->pointer().y, accept.y);
}

}  // namespace
}  // namespace tessel::testing
