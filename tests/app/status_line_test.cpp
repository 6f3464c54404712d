// The status line: its text in a table of states, the strip sent only when
// that text changes, the 320 x 200 page the same with it shown or hidden,
// and F2's choice kept in the settings file.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/editor_settings.h"
#include "app/status_line.h"
#include "app/status_line_text.h"
#include "app/status_message.h"
#include "platform/key_codes.h"
#include "tests/app/main_loop_script.h"
#include "tests/support/headless_fixture.h"
#include "ui/pointer_state.h"
#include "ui/toolbar_state.h"

namespace tessel {
namespace {

using testing::cellMouseX;
using testing::cellMouseY;
using testing::runScript;

// One row of the table: the facts handed in, the three lines expected back, and a name that
// failure messages print so the row can be found.
struct TextCase {
    const char* what;
    StatusFacts facts;
    StatusLines lines;
};

TEST(StatusLineText, SaysWhereWhatAndWhichFile) {
    // Selected pieces count from zero, so 64 is piece 65, marker A, and -1 is the empty piece.
    // Wall styles are 15 apart: 0, 15 and 30 read as WALLS 1, 2 and 3. The long path is cut to 18
    // characters, two dots and its last 16. The long finding breaks between words, after 38
    // characters, because FACING no longer fits.
    const std::vector<TextCase> cases{
        {"pointer off the map, a new level", StatusFacts{}, {"", "PUT CRAWLER", "NO FILE  WALLS 1  NO FINDINGS"}},
        {"over a wall, unsaved, one finding",
         StatusFacts{StatusFacts::PointerCell{31, 29, 11}, -1, 15, "level1.map", true, 1, ""},
         {"31,29 WALL 1, JOINS DOWN, LEFT AND RIGHT", "PUT EMPTY", "*LEVEL1.MAP  WALLS 2  1 FINDING"}},
        {"marker A chosen, saved, findings",
         StatusFacts{StatusFacts::PointerCell{0, 5, 0}, 64, 30, "A.MAP", false, 12, ""},
         {"00,05 EMPTY", "PUT MARKER A FACING UP", "A.MAP  WALLS 3  12 FINDINGS"}},
        {"a long path gives way from its front",
         StatusFacts{std::nullopt, 2, 0, "/home/designer/levels/world1/level1.map", false, 0, ""},
         {"", "PUT CRAWLER", "..ORLD1/LEVEL1.MAP  WALLS 1  NO FINDINGS"}},
        {"a refusal takes the last line",
         StatusFacts{StatusFacts::PointerCell{3, 2, 0}, 64, 0, "", false, 0, "MARKER A STAYS IN ROWS 5..24"},
         {"03,02 EMPTY", "PUT MARKER A FACING UP", "MARKER A STAYS IN ROWS 5..24"}},
        {"a long finding takes two lines, in the font's capitals",
         StatusFacts{std::nullopt, 2, 0, "", false, 1,
                     "line 9, field 3: marker A -1 (marker A facing up) outside the inner rows"},
         {"", "LINE 9, FIELD 3: MARKER A -1 (MARKER A", "FACING UP) OUTSIDE THE INNER ROWS"}},
    };
    for (const TextCase& c : cases) {
        const StatusLines lines = statusLineText(c.facts);
        EXPECT_EQ(lines, c.lines) << c.what << ": " << lines[0] << " | " << lines[1] << " | " << lines[2];
        // Checked apart from the expected text, so a row whose own expectation is too wide fails
        // as well.
        for (const std::string& line : lines) EXPECT_LE(line.size(), std::size_t{StatusLineWidth}) << c.what;
    }
}

TEST(EditorSettings, ReadBackAsWritten) {
    // Both values are tried because true is also what an empty text gives: a parser that ignored
    // its input would pass with true alone.
    for (const bool shown : {true, false}) {
        EditorSettings s;
        s.statusLineShown = shown;
        EXPECT_EQ(parseSettings(settingsText(s)), s);
    }
    // A line without a key, an unknown key and a carriage return before the line end must not stop
    // the one known setting from being read.
    EXPECT_EQ(parseSettings("junk\nstatus-line=off\r\nother=1\n").statusLineShown, false);
    EXPECT_EQ(parseSettings("").statusLineShown, true);
}

class StatusLine : public testing::HeadlessTest {
protected:
    void SetUp() override {
        // The process number keeps test programs running at the same time out of each other's
        // settings.
        folder_ = std::filesystem::temp_directory_path() / ("tessel-settings-" + std::to_string(::getpid()));
        // Some tests call SetUp again halfway, so settings left by the part before must go, or
        // F2's choice would carry over.
        std::filesystem::remove_all(folder_);
        ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
        // The environment names the folder before the editor and the status line start, so that
        // the settings are looked up there and not in the user's own.
        testing::HeadlessTest::SetUp();
        startStatusLine(testing::testEditor().statusLine);
    }
    void TearDown() override {
        ::unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

TEST_F(StatusLine, SentOnlyWhenItsTextChanges) {
    machine->moveTo(cellMouseX(2), cellMouseY(2)).wait(0.2);
    runScript();
    // The count after the first run is the baseline; the checks below compare with it and do not
    // depend on how many strips the start took.
    const long sent = machine->stripCount();
    ASSERT_FALSE(machine->statusStrip().empty());
    // Moving inside the same cell changes no text.
    machine->moveTo(cellMouseX(2) + 4, cellMouseY(2) + 3).wait(0.2).moveTo(cellMouseX(2) - 4, cellMouseY(2)).wait(0.2);
    runScript();
    EXPECT_EQ(machine->stripCount(), sent);
    // One cell to the right turns 02,02 into 03,02, so exactly one more strip is due.
    machine->moveTo(cellMouseX(3), cellMouseY(2)).wait(0.2);
    runScript();
    EXPECT_EQ(machine->stripCount(), sent + 1);
    EXPECT_EQ(statusLineText(currentStatusFacts(testing::testEditor()))[0], "03,02 EMPTY");
    // The text comes with the picture, for a backend that shows it as text.
    EXPECT_EQ(machine->statusStripText().rfind("03,02 EMPTY\n", 0), 0U) << machine->statusStripText();
}

// The same edits with the line shown and hidden give the same pages.
TEST_F(StatusLine, ThePageIsTheSameShownOrHidden) {
    // Places a piece, paints a wall and leaves the pointer on the same cell each time, so that the
    // two runs can differ only by the status line. It returns the drawing page and the last frame
    // sent.
    auto session = [&] {
        machine->moveTo(cellMouseX(4), cellMouseY(4)).wait(0.1).click(cellMouseX(4), cellMouseY(4)).wait(0.1);
        machine->click(cellMouseX(5), cellMouseY(1), false).moveTo(cellMouseX(7), cellMouseY(3)).wait(0.2);
        runScript();
        return std::make_pair(drawingPage(), machine->lastFrame());
    };
    const auto shown = session();
    EXPECT_FALSE(machine->statusStrip().empty());
    // Starts over with a new level and an empty settings folder; without this the second session
    // would draw on top of the first one's edits.
    SetUp();
    // F1 + 1 is the scan code of F2, which hides the line before the edits are repeated.
    machine->moveTo(cellMouseX(4), cellMouseY(4)).key(KeyPress{scanCodeKey(ScanCode::F1 + 1)}).wait(0.1);
    runScript();
    EXPECT_TRUE(machine->statusStrip().empty());
    EXPECT_FALSE(statusLineShown(testing::testEditor().statusLine));
    const auto hidden = session();
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole pages.
    EXPECT_TRUE(shown.first == hidden.first);
    EXPECT_TRUE(shown.second == hidden.second);
}

// Where the bell rings, the line says why, for a while.
TEST_F(StatusLine, RefusalsAreSaid) {
    struct Case {
        const char* what;
        int selected;
        bool undo;
        const char* said;
    };
    for (const Case& c : {Case{"marker A above the inner rows", 64, false, "MARKER A STAYS IN ROWS 5..24"},
                          Case{"nothing to undo", 2, true, "NOTHING TO UNDO"}}) {
        // The framework calls SetUp once per test, not per case, so the loop calls it to begin
        // each case with an untouched editor.
        SetUp();
        testing::testEditor().toolbar.SelectedPiece = static_cast<std::int16_t>(c.selected);
        // Row 1 lies above rows 5 to 24, where marker A may stand, so the click in the first case
        // is refused.
        machine->moveTo(cellMouseX(3), cellMouseY(1)).wait(0.1);
        if (c.undo)
            machine->ctrlKey('z').wait(0.1);
        else
            machine->click(cellMouseX(3), cellMouseY(1)).wait(0.1);
        runScript();
        EXPECT_GE(machine->beepCount(), 1) << c.what;
        EXPECT_EQ(statusLineText(currentStatusFacts(testing::testEditor()))[2], c.said) << c.what;
        // Half a second beyond the time a refusal is shown, and then a move. The last line must be
        // back to its usual text, which begins with NO FILE in an unsaved new level.
        machine->wait(RefusalSeconds + 0.5).moveTo(cellMouseX(4), cellMouseY(1)).wait(0.1);
        runScript();
        EXPECT_EQ(statusLineText(currentStatusFacts(testing::testEditor()))[2].find("NO FILE"), 0u)
            << c.what << ": gone again";
    }
}

TEST_F(StatusLine, F2IsRemembered) {
    machine->key(KeyPress{scanCodeKey(ScanCode::F1 + 1)}).wait(0.1);
    runScript();
    EXPECT_FALSE(readSettings().statusLineShown);
    // The file is read directly too, since reading it through readSettings alone would not notice
    // a wrong place or spelling.
    std::ifstream file(folder_ / "tessel" / "settings");
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "status-line=off");
    // Starting the line a second time stands in for the next run of the editor: it must come up
    // hidden.
    startStatusLine(testing::testEditor().statusLine);
    EXPECT_FALSE(statusLineShown(testing::testEditor().statusLine));
}

}  // namespace
}  // namespace tessel
