// The text entry dialog: what it returns for what is typed or clicked, and
// how the prompt, the reference and the edit line look.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/machine.h"
#include "platform/screen.h"
#include "sheet/image_banks.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/named_cases.h"
#include "tests/ui/ui_checks.h"
#include "ui/screen_positions.h"
#include "ui/text.h"
#include "ui/text_entry.h"

namespace tessel::testing {
namespace {

// The byte B3 is the cursor mark, which has a glyph of its own. It follows ten characters, so with
// the prompt starting at pixel 72 it stands at 72 + 10 * 8 = 152.
const std::string Prompt = "OPEN FILE:\xB3";
// A cancelled entry returns this one character. An empty string would not do, as that is the
// answer to Enter with nothing typed.
const std::string Cancel = "\x1b";
// A key without a character arrives as two bytes, zero and then the scan code. The braces are
// needed to get both: with parentheses the zero would be taken as a repeat count, and the string
// would be empty.
const std::string NoCharacter(const char scan) { return std::string{'\0', scan}; }

// The cursor mark makes the cast necessary: where char is signed, B3 is -77 and would index before
// the table instead of at 179.
const Block& glyphFor(char c) {
    return testing::testEditor().banks.glyphImages.slot(glyphIndex[static_cast<unsigned char>(c)]);
}

// One dialog run: what is typed or clicked, what textEntry must return and how often it must beep.
struct EntryCase {
    const char* name;
    // Not a whole number by type: 2.6 is rounded to 3, so "abcd" comes back as "ABC".
    double limit;
    EntryKind kind;
    std::function<void(HeadlessBackend&)> script;
    std::string result;
    // Zero unless stated. The one beep expected is for the refused double quote; characters over
    // the limit and a Backspace on an empty line are ignored silently.
    int beeps = 0;
    friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }
};

// Clicks use mouse x, which is twice the pixel. ACCEPT is hit at 142, pixel 71, its top-left
// corner. The misses are pixel 159 in the gap between the buttons, which end at 158 and start
// again at 161, and row 129 just under them. In the double quote case a key whose scan code equals
// the quote's byte follows the typed quote; it must not beep as well, so the count stays at 1.
const EntryCase entryCases[] = {
    {"typed letters come back upper case", 40, EntryKind::FileName,
     [](HeadlessBackend& m) { m.typeText("abc").key("\r"); }, "ABC"},
    {"Enter with nothing typed is an empty answer", 40, EntryKind::FileName, [](HeadlessBackend& m) { m.key("\r"); },
     ""},
    {"Backspace with nothing typed is ignored", 40, EntryKind::FileName,
     [](HeadlessBackend& m) { m.key("\b").typeText("x").key("\r"); }, "X"},
    {"Backspace drops the last character", 40, EntryKind::FileName,
     [](HeadlessBackend& m) { m.typeText("ab\bc").key("\r"); }, "AC"},
    {"the 21st character is ignored with a limit of 20", 20, EntryKind::LevelText,
     [](HeadlessBackend& m) { m.typeText("abcdefghijklmnopqrstu").key("\r"); }, "ABCDEFGHIJKLMNOPQRST"},
    {"the limit is rounded to a whole number", 2.6, EntryKind::FileName,
     [](HeadlessBackend& m) { m.typeText("abcd").key("\r"); }, "ABC"},
    // Left, Home, F5 and Delete: no character 0 or scan code reaches the text.
    {"keys without a character add nothing", 20, EntryKind::LevelText,
     [](HeadlessBackend& m) {
         // These scan codes are printable bytes themselves. A dialog that took the second byte for
         // a character would return "ABKG?SC".
         m.typeText("ab").key(NoCharacter('K')).key(NoCharacter('G')).key(NoCharacter('?')).key(NoCharacter('S'));
         m.typeText("c").key("\r");
     },
     "ABC"},
    {"a key without a character does not count towards the limit", 3, EntryKind::FileName,
     [](HeadlessBackend& m) { m.typeText("ab").key(NoCharacter('K')).typeText("cd").key("\r"); }, "ABC"},
    {"Escape cancels what was typed", 40, EntryKind::FileName,
     [](HeadlessBackend& m) { m.typeText("abc").key("\x1b"); }, Cancel},
    {"CANCEL cancels what was typed", 40, EntryKind::FileName,
     [](HeadlessBackend& m) { m.typeText("abc").wait(0.1).click(middleOf(EntryCancelBox)); }, Cancel},
    {"ACCEPT confirms", 40, EntryKind::FileName, [](HeadlessBackend& m) { m.typeText("ab").wait(0.1).click(142, 111); },
     "AB"},
    {"clicks beside the buttons do nothing", 40, EntryKind::FileName,
     [](HeadlessBackend& m) { m.typeText("ab").wait(0.1).click(318, 120).click(200, 129).key("\r"); }, "AB"},
    {"a level text refuses the double quote", 20, EntryKind::LevelText,
     [](HeadlessBackend& m) { m.typeText("a\"b").key(NoCharacter('"')).key("\r"); }, "AB", 1},
    {"a file name keeps the double quote", 40, EntryKind::FileName,
     [](HeadlessBackend& m) { m.typeText("a\"b").key("\r"); }, "A\"B"},
};

class TextEntryTest : public HeadlessTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(TextEntryTest, ReturnsWhatWasTyped) {
    const EntryCase& c = GetParam();
    // The dialog throws away keys that are waiting when it opens, so the script must not begin
    // before it is up.
    machine->wait(0.05);
    c.script(*machine);
    EXPECT_EQ(textEntry(testing::testEditor().banks, Prompt, c.limit, "", c.kind), c.result);
    // Compared in every case, so a beep where none is due fails too.
    EXPECT_EQ(machine->beepCount(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(Keys, TextEntryTest, ::testing::ValuesIn(entryCases), caseName);

using TextEntryLookTest = HeadlessTest;

TEST_F(TextEntryLookTest, KeysTypedBeforeItOpensAreDiscarded) {
    machine->typeText("xy");
    secondsNow();  // the keys are now waiting
    ASSERT_EQ(machine->keysWaiting(), 2u);
    // This Enter comes after the dialog has opened and therefore counts. The empty answer then
    // shows that "xy" was dropped and not just delayed.
    machine->wait(0.1).key("\r");
    EXPECT_EQ(textEntry(testing::testEditor().banks, Prompt, 40, ""), "");
}

TEST_F(TextEntryLookTest, PromptReferenceAndButtons) {
    const Page before = drawingPage();
    Page shown{};
    // The page is copied before Escape is sent, as the dialog has to be up for the look.
    machine->wait(0.05).call([&] { shown = drawingPage(); }).key("\x1b");
    textEntry(testing::testEditor().banks, Prompt, 40, "OLD TEXT");
    // Everything lies on the panel (56, 80)-(263, 135).
    EXPECT_TRUE(sameOutside(before, shown, {56, 80, 263, 135}));
    // Compares a glyph with the copy in shown, not with the live page, which the closed dialog has
    // left by then.
    auto glyphIn = [&](int x, int y, char c) {
        const Block& g = glyphFor(c);
        for (int j = 0; j < g.height; ++j)
            for (int i = 0; i < g.width; ++i)
                if (at(shown, x + i, y + j) != g.at(i, j)) return false;
        return true;
    };
    EXPECT_TRUE(glyphIn(72, 96, 'O'));
    EXPECT_TRUE(glyphIn(152, 96, '\xB3')) << "the prompt's cursor mark";
    // The reference stands on a line of its own, 10 pixels above the prompt and also from pixel
    // 72. The last "T" of "OLD TEXT" is character 7, at 72 + 7 * 8 = 128.
    EXPECT_TRUE(glyphIn(72, 86, 'O'));
    EXPECT_TRUE(glyphIn(128, 86, 'T'));
    EXPECT_TRUE(glyphIn(91, 116, 'A'));
    EXPECT_TRUE(glyphIn(181, 116, 'C'));
    // Opposite corners of the two button outlines: (71, 111)-(158, 128) for ACCEPT and (161,
    // 111)-(248, 128) for CANCEL.
    for (auto [x, y] : {std::pair{71, 111}, {158, 128}, {161, 111}, {248, 128}}) EXPECT_EQ(at(shown, x, y), 8);
}

TEST_F(TextEntryLookTest, EditLineShowsTheLastTwelveCharacters) {
    Page shown{};
    // The wait after the typing gives the dialog time to take the keys and draw the line before
    // the page is copied.
    machine->wait(0.05).typeText("abcdefghijklmno").wait(0.5).call([&] { shown = drawingPage(); }).key("\r");
    // The narrow edit line limits what is shown, not what is kept: the first three letters have
    // left the line but are still in the answer.
    EXPECT_EQ(textEntry(testing::testEditor().banks, Prompt, 40, ""), "ABCDEFGHIJKLMNO");
    // The last 12 of the 15 letters, then the cursor mark and a blank. These 14 cells run from
    // pixel 151 to 262, so they end inside the panel, whose last column is 263.
    const std::string line = "DEFGHIJKLMNO\xB3 ";
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Block& g = glyphFor(line[i]);
        for (int j = 0; j < g.height; ++j)
            for (int k = 0; k < g.width; ++k)
                ASSERT_EQ(at(shown, 151 + 8 * static_cast<int>(i) + k, 96 + j), g.at(k, j)) << "character " << i;
    }
}

TEST_F(TextEntryLookTest, BackspaceMovesTheCursorMarkBack) {
    Page shown{};
    // Three letters put the mark at 151 + 3 * 8 = 175. Backspace must bring it to 167, over the
    // wiped "C".
    machine->wait(0.05).typeText("abc\b").wait(0.5).call([&] { shown = drawingPage(); }).key("\r");
    textEntry(testing::testEditor().banks, Prompt, 40, "");
    auto glyphIn = [&](int x, char c) {
        const Block& g = glyphFor(c);
        for (int j = 0; j < g.height; ++j)
            for (int i = 0; i < g.width; ++i)
                if (at(shown, x + i, 96 + j) != g.at(i, j)) return false;
        return true;
    };
    EXPECT_TRUE(glyphIn(151, 'A'));
    EXPECT_TRUE(glyphIn(159, 'B'));
    EXPECT_TRUE(glyphIn(167, '\xB3'));
    // The blank drawn after the mark does this. Without it, a second mark would stay on the line.
    EXPECT_TRUE(glyphIn(175, ' ')) << "the old cursor mark is wiped";
}

TEST_F(TextEntryLookTest, LongReferenceStaysInsideThePanel) {
    // A text from a hand-made file may be longer than the dialog is wide.
    const std::string longText(30, 'W');
    // Longer than the 23 characters that fit: from pixel 72 those end at 255, and the next cell,
    // 256 to 263, is the panel's right border.
    Page withLong{}, withFitting{};
    machine->wait(0.05).call([&] { withLong = drawingPage(); }).key("\x1b");
    textEntry(testing::testEditor().banks, Prompt, 20, longText, EntryKind::LevelText);
    machine->wait(0.05).call([&] { withFitting = drawingPage(); }).key("\x1b");
    // The same dialog with the text cut to 23 characters. Equal pictures mean that characters 24
    // to 30 left no trace, either on the border or beyond it.
    textEntry(testing::testEditor().banks, Prompt, 20, longText.substr(0, 23), EntryKind::LevelText);
    EXPECT_TRUE(samePage(withLong, withFitting));
}

}  // namespace
}  // namespace tessel::testing
