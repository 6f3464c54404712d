// The recovery file: kept while the level has unsaved changes, in the
// ordinary map format, brought up to date on every way of ending, never
// written over one an earlier run left, and named in a box at start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/editor.h"
#include "app/found_recovery_box.h"
#include "app/recovery_companion.h"
#include "app/recovery_file.h"
#include "map/level.h"
#include "map/level_history.h"
#include "map/map_grid.h"
#include "map/view_origin.h"
#include "mapfile/map_file.h"
#include "platform/file_descriptor.h"
#include "platform/file_lock.h"
#include "platform/image_bank.h"
#include "platform/screen.h"
#include "platform/service_error.h"
#include "platform/termination_signals.h"
#include "sheet/image_banks.h"
#include "tests/app/main_loop_script.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/scratch_folder.h"
#include "ui/menu.h"
#include "ui/screen_positions.h"
#include "ui/text.h"
#include "ui/text_lines.h"

namespace tessel {
namespace {

namespace fs = std::filesystem;
using testing::installHeadless;

using testing::cellMouseX;
using testing::cellMouseY;
using testing::slotMouseX;
using testing::ToolbarMouseY;

std::string readFile(const fs::path& path) { return testing::readBytes(path.string()); }
void writeFile(const fs::path& path, const std::string& bytes) { testing::writeBytes(path.string(), bytes); }

// The characters of the font that a message can hold here.
std::string textOnPage(const ImageBanks& banks, const Page& page, int x, int y, int count) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ./:-?,";
    std::string text;
    for (int k = 0; k < count; ++k) {
        char found = '~';
        for (char c : alphabet) {
            const Block& glyph = banks.glyphImages.slot(glyphIndex[static_cast<unsigned char>(c)]);
            bool same = true;
            for (int j = 0; j < glyph.height && same; ++j)
                for (int i = 0; i < glyph.width && same; ++i)
                    same = page[static_cast<std::size_t>((y + j) * ScreenWidth + x + 8 * k + i)] == glyph.at(i, j);
            if (same) {
                found = c;
                break;
            }
        }
        text += found;
    }
    return text;
}

// The lines of a box of the widest kind, as many as asked for, without the
// blanks after them.
std::vector<std::string> boxLines(const ImageBanks& banks, const Page& page, int count) {
    std::vector<std::string> lines;
    for (int k = 0; k < count; ++k) {
        std::string line = textOnPage(banks, page, 68, 104 + 9 * k, 24);
        line.erase(line.find_last_not_of(" ~") + 1);  // the panel's own background reads "~"
        lines.push_back(line);
    }
    return lines;
}

// Each test runs the editor in a folder of its own, with a state folder of
// its own, and gets the working folder back afterwards.
class EditorRun : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = fs::current_path();
        folder_ = fs::temp_directory_path() / ("tessel-recovery-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "work");
        fs::copy_file(testing::sheetPath(), folder_ / "work" / "default.pcx");
        state_ = folder_ / "state";
        ::setenv("XDG_STATE_HOME", state_.c_str(), 1);
        fs::current_path(folder_ / "work");
        testing::runLevel() = Level{};  // the level start-up makes, for the tests that keep a copy of it
        // The glyphs the boxes are read with, from a machine of their own
        // (each test installs the one it runs the editor on).
        testing::installHeadless();
        testing::loadSheetAndBanks(banks_);
    }
    void TearDown() override {
        fs::current_path(old_);
        ::unsetenv("XDG_STATE_HOME");
        fs::remove_all(folder_);
        clearTerminationRequest();
    }
    fs::path work() const { return folder_ / "work"; }
    fs::path stateTessel() const { return state_ / "tessel"; }

    // Runs the editor to its end (or the script's); returns the status, or -1
    // when the script ran out with the editor still running.
    int run(HeadlessBackend& machine, const std::string& mapToOpen = {}) {
        ::testing::internal::CaptureStderr();
        int status = -1;
        try {
            status = testing::runEditorKeepingView(machine, view_, mapToOpen);
        } catch (const ScriptEnded&) {
            stopRecovery();
        }
        stderr_ = ::testing::internal::GetCapturedStderr();
        return status;
    }

    // Past the title box, the found-file box read into `lines` and answered
    // with `answer`, one piece placed, then the window closed: the script of
    // the found-file cases.
    void answerFoundBoxThenEdit(HeadlessBackend& machine, std::vector<std::string>& lines, const char* answer) {
        machine.wait(0.5)
            .key("\r")
            .wait(0.3)
            .call([&] { lines = boxLines(banks_, drawingPage(), 3); })
            .key(answer)
            .wait(0.3)
            .click(cellMouseX(3), cellMouseY(6))
            .wait(0.1)
            .call(testing::keepRunningView(view_))
            .requestClose()
            .wait(0.2);
    }

    ImageBanks banks_;
    std::string stderr_;
    ViewOriginState view_;  // where the editor's view stood when the script ran out

private:
    fs::path old_, folder_, state_;
};

// Title box dismissed, one piece placed.
HeadlessBackend& editOnePiece() {
    HeadlessBackend& machine = installHeadless();
    machine.wait(0.5).key("\r").wait(0.3).click(cellMouseX(3), cellMouseY(6)).wait(0.1);
    return machine;
}

// The name is claimed with the map at the first change (a second ending
// signal may come at once); the flushed writes follow in idle time.
TEST_F(EditorRun, IsWrittenAtTheFirstChangeAsSaveMapWouldWriteIt) {
    HeadlessBackend& machine = editOnePiece();
    bool later = false;
    std::string soonAfter, bytes, title;
    machine.call([&] { soonAfter = readFile("RECOVER.MAP"); })
        .wait(4.5)
        .call([&] {
            later = fs::exists("RECOVER.MAP");
            bytes = readFile("RECOVER.MAP");
            title = machine.title();
        })
        .wait(0.2);
    run(machine);
    EXPECT_EQ(soonAfter, mapFileText(testing::runLevel())) << "claimed with the map at the change";
    EXPECT_TRUE(later);
    EXPECT_EQ(bytes, mapFileText(testing::runLevel()));
    EXPECT_EQ(title, "*TESSEL");
    const ArrayCell cell = viewCellToMapCell(view_, 3, 6);
    EXPECT_EQ(testing::runLevel().grid(cell.column, cell.row), 3) << "the piece placed";
}

TEST_F(EditorRun, GoesWhenTheLevelIsSavedAndWhenItIsBackAsItWas) {
    const Level empty = testing::runLevel();
    HeadlessBackend& machine = editOnePiece();
    std::vector<bool> present;
    auto look = [&] { present.push_back(fs::exists("RECOVER.MAP")); };
    machine.wait(3)
        .call(look)
        .ctrlKey('s')
        .wait(0.5)
        .typeText("level1.map")
        .key("\r")
        .wait(1.5)
        .call(look)  // saved: gone
        .click(cellMouseX(5), cellMouseY(6))
        .wait(3)
        .call(look)  // edited again
        .ctrlKey('s')
        .wait(1.5)
        .call(look)  // saved to its file
        .click(cellMouseX(7), cellMouseY(6))
        .wait(3)
        .call(look)
        .call([&] {
            testing::runLevel() = empty;
            saveMap(testing::runFiles(), testing::runLevel(), "LEVEL1.MAP");
        })  // as saved
        .wait(1.5)
        .call(look)
        .wait(0.2);
    run(machine);
    EXPECT_EQ(present, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(readFile("LEVEL1.MAP"), mapFileText(testing::runLevel()));
    EXPECT_EQ(machine.title(), "LEVEL1.MAP - TESSEL");
}

// A command of the menu changes the level while the main loop waits for the
// menu to close: the file and the title follow all the same, menu still open.
TEST_F(EditorRun, AChangeMadeInTheMenuIsKeptWhileTheMenuStaysOpen) {
    HeadlessBackend& machine = editOnePiece();
    bool kept = false;
    std::string savedTitle, changedTitle;
    machine.ctrlKey('s').wait(0.5).typeText("level1.map").key("\r").wait(1.5);
    machine.click(slotMouseX(17), ToolbarMouseY).wait(0.3).call([&] { savedTitle = machine.title(); });
    machine.click(menuEntryPoint(3))
        .wait(0.3)
        .typeText("a door")
        .key("\r")
        .wait(3)
        .call([&] {
            kept = fs::exists("RECOVER.MAP");
            changedTitle = machine.title();
        })
        .click(MenuClosePoint)
        .wait(0.2);
    run(machine);
    EXPECT_EQ(savedTitle, "LEVEL1.MAP - TESSEL");
    EXPECT_TRUE(kept) << "the text typed in the menu is unsaved work";
    EXPECT_EQ(changedTitle, "*LEVEL1.MAP - TESSEL");
    EXPECT_EQ(testing::runLevel().firstText, "A DOOR");
}

TEST_F(EditorRun, AnEditUndoneToTheSavedLevelLeavesNoFile) {
    HeadlessBackend& machine = editOnePiece();
    bool before = false, after = true, redone = false;
    std::string title;
    machine.wait(3)
        .call([&] { before = fs::exists("RECOVER.MAP"); })
        .ctrlKey('z')
        .wait(1.5)
        .call([&] {
            after = fs::exists("RECOVER.MAP");
            title = machine.title();
        })
        .ctrlKey('y')
        .wait(3)
        .call([&] { redone = fs::exists("RECOVER.MAP"); })
        .wait(0.2);
    run(machine);
    EXPECT_TRUE(before);
    EXPECT_FALSE(after) << "undone to the level as start-up left it";
    EXPECT_EQ(title, "TESSEL");
    EXPECT_TRUE(redone) << "redone, the change is unsaved again";
}

struct EndingCase {
    const char* name;
    std::function<void(HeadlessBackend&)> end;
    int status;
    std::vector<std::string> printed;
};

const EndingCase endingCases[] = {
    {"ExitEditor",
     [](HeadlessBackend& m) { m.call([] { exitEditor(testing::runningEditor().leavingCheck); }); },
     0,
     {"FOR MORE FUN VISIT MY OWN PAGE"}},
    {"CloseButton", [](HeadlessBackend& m) { m.requestClose(); }, 0, {"FOR MORE FUN VISIT MY OWN PAGE"}},
    {"Sigterm", [](HeadlessBackend& m) { m.call([] { std::raise(SIGTERM); }); }, 128 + SIGTERM, {}},
    {"Sighup", [](HeadlessBackend& m) { m.call([] { std::raise(SIGHUP); }); }, 128 + SIGHUP, {}},
    {"Sigint", [](HeadlessBackend& m) { m.call([] { std::raise(SIGINT); }); }, 128 + SIGINT, {}},
    {"FatalError",
     [](HeadlessBackend& m) { m.call([] { raiseError(57, "the disk failed"); }).wait(0.5).key("\r"); },
     1,
     {"the disk failed"}},
};

class RecoveryEnding : public EditorRun, public ::testing::WithParamInterface<EndingCase> {};

// Ended right after the edit, long before the idle write was due.
TEST_P(RecoveryEnding, BringsTheFileUpToDateAndNamesItOnStandardError) {
    const EndingCase& c = GetParam();
    installTerminationSignals();
    HeadlessBackend& machine = editOnePiece();
    c.end(machine);
    machine.wait(0.5);
    EXPECT_EQ(run(machine), c.status);
    EXPECT_EQ(readFile("RECOVER.MAP"), mapFileText(testing::runLevel()));
    EXPECT_EQ(stderr_, "tessel: unsaved map kept in " + (work() / "RECOVER.MAP").string() + "\n");
    EXPECT_EQ(machine.printedLines(), c.printed) << "standard output as it always was";
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(Endings, RecoveryEnding, ::testing::ValuesIn(endingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorRun, AnEndingWithoutUnsavedChangesLeavesNoFileAndSaysNothing) {
    HeadlessBackend& machine = editOnePiece();
    machine.wait(3)
        .call([] { saveMap(testing::runFiles(), testing::runLevel(), "A.MAP"); })
        .wait(0.2)
        .requestClose()
        .wait(0.2);
    EXPECT_EQ(run(machine), 0);
    EXPECT_FALSE(fs::exists("RECOVER.MAP"));
    EXPECT_EQ(stderr_, "");
}

TEST_F(EditorRun, AFileFoundAtStartIsOfferedInABoxAndNeverWrittenOver) {
    const std::string earlier = "1\r\nEARLIER\r\n\r\n00,00,00,59\r\n" + std::string("junk");
    writeFile("RECOVER.MAP", earlier);
    HeadlessBackend& machine = installHeadless();
    std::vector<std::string> lines;
    answerFoundBoxThenEdit(machine, lines, "\x1b");
    EXPECT_EQ(run(machine), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"UNSAVED MAP KEPT IN", "RECOVER.MAP. OPEN IT?", ""}))
        << "no word is broken";
    EXPECT_EQ(readFile("RECOVER.MAP"), earlier);
    EXPECT_EQ(readFile("RECOVER2.MAP"), mapFileText(testing::runLevel()));
    const ArrayCell cell = viewCellToMapCell(view_, 3, 6);
    EXPECT_EQ(testing::runLevel().grid(cell.column, cell.row), 3) << "Escape left the box, then the click placed";
}

// The box's answers, by key and by button. Opened, the found map belongs to
// the file its companion names: the title says so, Ctrl+S saves there and
// then removes the recovery file with its companion; it was one step.
struct AnswerCase {
    const char* name;
    std::function<void(HeadlessBackend&)> answer;
    bool opens;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class FoundFileAnswer : public EditorRun, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(FoundFileAnswer, OpensTheMapForItsOwnFileOrLeavesItAll) {
    const AnswerCase& c = GetParam();
    testing::runLevel().firstText = "ORIGINAL";
    saveMap(testing::runFiles(), testing::runLevel(), "A.MAP");
    const std::string original = mapFileText(testing::runLevel());
    testing::runLevel().firstText = "KEPT";
    const std::string kept = mapFileText(testing::runLevel());
    testing::runLevel() = Level{};
    writeFile("RECOVER.MAP", kept);
    writeFile("RECOVER.MAP.FILE", (work() / "A.MAP").string() + "\n");

    HeadlessBackend& machine = installHeadless();
    std::map<std::string, std::string> seen;
    auto look = [&](const std::string& when) {
        machine.call([&, when] {
            seen[when + " title"] = machine.title();
            seen[when + " text"] = testing::runLevel().firstText;
        });
    };
    machine.wait(0.5).key("\r").wait(0.3);
    c.answer(machine);
    machine.wait(0.3);
    look("answered");
    machine.ctrlKey('s').wait(0.5).key("\x1b").wait(0.3);  // Escape: for a dialog asking a name
    look("saved");
    machine.ctrlKey('z').wait(0.3);
    look("undone");
    machine.requestClose().wait(0.2);
    EXPECT_EQ(run(machine), 0);

    if (c.opens) {
        EXPECT_EQ(seen["answered title"], "*A.MAP - TESSEL") << "the file the map was the unsaved state of";
        EXPECT_EQ(seen["answered text"], "KEPT");
        EXPECT_EQ(readFile("A.MAP"), kept) << "Ctrl+S saved into A.MAP";
        EXPECT_EQ(seen["saved title"], "A.MAP - TESSEL");
        EXPECT_FALSE(fs::exists("RECOVER.MAP")) << "saved, it has done its work";
        EXPECT_FALSE(fs::exists("RECOVER.MAP.FILE"));
        EXPECT_EQ(seen["undone text"], "") << "opening it was one step";
        EXPECT_EQ(seen["undone title"], "TESSEL");
    } else {
        EXPECT_EQ(seen["answered title"], "TESSEL");
        EXPECT_EQ(seen["answered text"], "");
        EXPECT_EQ(readFile("A.MAP"), original);
        EXPECT_EQ(readFile("RECOVER.MAP"), kept);
        EXPECT_TRUE(fs::exists("RECOVER.MAP.FILE"));
    }
    EXPECT_EQ(stderr_, "");
}

// The box's question takes two rows.
constexpr MousePoint FoundFileAccept = middleOf(questionAcceptBox(1));
constexpr MousePoint FoundFileCancel = middleOf(questionCancelBox(1));

INSTANTIATE_TEST_SUITE_P(
    Answers, FoundFileAnswer,
    ::testing::Values(AnswerCase{"Enter", [](HeadlessBackend& m) { m.key("\r"); }, true},
                      AnswerCase{"AcceptClicked", [](HeadlessBackend& m) { m.click(FoundFileAccept); }, true},
                      AnswerCase{"Escape", [](HeadlessBackend& m) { m.key("\x1b"); }, false},
                      AnswerCase{"CancelClicked", [](HeadlessBackend& m) { m.click(FoundFileCancel); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorRun, ManyFoundFilesMakeOneBoxThatNamesTheNewestAndTheCount) {
    for (int n = 1; n <= 300; ++n) {
        testing::runLevel().firstText = n == 7 ? "SEVEN" : "OLDER";
        const std::string name = n == 1 ? "RECOVER.MAP" : "RECOVER" + std::to_string(n) + ".MAP";
        writeFile(name, mapFileText(testing::runLevel()));
        fs::last_write_time(name, fs::file_time_type::clock::now() - std::chrono::hours(n == 7 ? 1 : 2));
    }
    testing::runLevel() = Level{};
    HeadlessBackend& machine = installHeadless();
    std::vector<std::string> lines;
    answerFoundBoxThenEdit(machine, lines, "\r");
    EXPECT_EQ(run(machine), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"300 UNSAVED MAPS KEPT,", "THE NEWEST IN", "RECOVER7.MAP. OPEN IT?"}));
    EXPECT_EQ(testing::runLevel().firstText, "SEVEN") << "one Enter opened the newest";
    const ArrayCell cell = viewCellToMapCell(view_, 3, 6);
    EXPECT_EQ(testing::runLevel().grid(cell.column, cell.row), 3) << "no second box: the click placed";
}

// A companion names the file only when it is a plain file of the user's
// holding a whole path: one planted through a link, or a name that would
// go elsewhere from another folder, names none.
TEST_F(EditorRun, ACompanionThatIsALinkOrNoWholePathNamesNoFile) {
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "a link" : "a relative name");
        writeFile("RECOVER.MAP", mapFileText(testing::runLevel()));
        writeFile("elsewhere", (work() / "A.MAP").string() + "\n");
        fs::remove("RECOVER.MAP.FILE");
        if (link)
            fs::create_symlink("elsewhere", "RECOVER.MAP.FILE");
        else
            writeFile("RECOVER.MAP.FILE", "A.MAP\n");
        HeadlessBackend& machine = installHeadless();
        std::string title;
        machine.wait(0.5)
            .key("\r")
            .wait(0.3)
            .key("\r")
            .wait(0.3)
            .call([&] { title = machine.title(); })
            .requestClose()
            .wait(0.2);
        EXPECT_EQ(run(machine), 0);
        EXPECT_EQ(title, "*TESSEL");
        EXPECT_FALSE(fs::exists("A.MAP"));
    }
}

// Beside this run's recovery file: the whole path of the level's file, made
// afresh (a link planted in its name is replaced, not followed), and gone
// with it.
TEST_F(EditorRun, TheCompanionIsWrittenAndRemovedWithTheRecoveryFile) {
    saveMap(testing::runFiles(), testing::runLevel(), "A.MAP");
    writeFile("victim", "untouched");
    fs::create_symlink("victim", "RECOVER.MAP.FILE");
    HeadlessBackend& machine = installHeadless();
    std::string companion;
    bool linkAfter = true, afterSave = true;
    machine.wait(0.5)
        .key("\r")
        .wait(0.3)
        .click(cellMouseX(3), cellMouseY(6))
        .wait(3)
        .call([&] {
            companion = readFile("RECOVER.MAP.FILE");
            linkAfter = fs::is_symlink("RECOVER.MAP.FILE");
        })
        .ctrlKey('s')
        .wait(1.5)
        .call([&] { afterSave = fs::exists(fs::symlink_status("RECOVER.MAP.FILE")); })
        .requestClose()
        .wait(0.2);
    EXPECT_EQ(run(machine, "A.MAP"), 0);
    EXPECT_EQ(companion, (work() / "A.MAP").string() + "\n");
    EXPECT_FALSE(linkAfter);
    EXPECT_EQ(readFile("victim"), "untouched");
    EXPECT_FALSE(afterSave) << "saved: the recovery file and its companion are gone";
    EXPECT_FALSE(fs::exists("RECOVER.MAP"));
}

TEST_F(EditorRun, AFoundFileGoesOnceItsLevelIsSavedUnderAnotherName) {
    Level kept = testing::runLevel();
    kept.firstText = "KEPT";
    testing::runLevel() = kept;
    writeFile("RECOVER.MAP", mapFileText(testing::runLevel()));
    HeadlessBackend& machine = installHeadless();
    bool afterOpen = false;
    machine.wait(0.5)
        .key("\r")
        .wait(0.3)
        .key("\x1b")
        .wait(0.3)
        .request({MachineRequest::Kind::OpenMap, "RECOVER.MAP"})
        .wait(1.5)
        .call([&] { afterOpen = fs::exists("RECOVER.MAP"); })
        .call([] { saveMap(testing::runFiles(), testing::runLevel(), "LEVEL7.MAP"); })
        .wait(1.5)
        .requestClose()
        .wait(0.2);
    EXPECT_EQ(run(machine), 0);
    EXPECT_TRUE(afterOpen) << "opening it keeps it";
    EXPECT_FALSE(fs::exists("RECOVER.MAP")) << "saved under another name, it has done its work";
    EXPECT_EQ(readFile("LEVEL7.MAP"), mapFileText(testing::runLevel()));
    EXPECT_EQ(testing::runLevel().firstText, "KEPT");
}

// A folder nobody may write in (not even the superuser): the state folder
// takes the file, and the start-up box of the next run names its path.
TEST_F(EditorRun, AFolderThatCannotBeWrittenSendsTheFileToTheStateFolder) {
    HeadlessBackend& machine = installHeadless();
    // Once the sheet is read, the folder the editor works in becomes one it cannot write in.
    machine.call([] { fs::current_path("/proc"); })
        .wait(0.5)
        .key("\r")
        .wait(0.3)
        .click(cellMouseX(3), cellMouseY(6))
        .wait(3)
        .requestClose()
        .wait(0.2);
    EXPECT_EQ(run(machine), 0);
    const fs::path kept = stateTessel() / "RECOVER.MAP";
    EXPECT_EQ(readFile(kept), mapFileText(testing::runLevel()));
    EXPECT_EQ(stderr_, "tessel: unsaved map kept in " + kept.string() + "\n");

    fs::current_path(work());
    std::string capitals = kept.string();
    for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string text = "UNSAVED MAP KEPT IN " + capitals + ". OPEN IT?";
    const std::vector<std::string> expected = breakIntoLines(text, 24);
    HeadlessBackend& again = installHeadless();
    std::vector<std::string> shown;
    std::string title;
    again.wait(0.5)
        .key("\r")
        .wait(0.3)
        .call([&] { shown = boxLines(banks_, drawingPage(), static_cast<int>(expected.size())); })
        .key("\r")
        .wait(0.3)
        .call([&] { title = again.title(); })
        .ctrlKey('s')
        .wait(0.5)
        .typeText("level1.map")
        .key("\r")
        .wait(1.5)
        .requestClose()
        .wait(0.2);
    EXPECT_EQ(run(again), 0);
    // A line ends at a blank; inside the path, longer than a line, after a
    // "/", or full where a folder's name is longer than a line itself.
    std::size_t at = 0;
    for (const std::string& line : expected) {
        EXPECT_LE(line.size(), 24u);
        EXPECT_EQ(text.compare(at, line.size(), line), 0) << line;
        at += line.size();
        if (at < text.size() && text[at] == ' ') {
            ++at;
        } else if (at < text.size()) {
            EXPECT_TRUE(line.back() == '/' || line.size() == 24u) << line;
        }
    }
    EXPECT_EQ(at, text.size());
    // Read back through the font: what it cannot show comes out as "~".
    std::vector<std::string> readable = expected;
    for (std::string& line : readable)
        for (char& c : line)
            if (std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ./:-?,").find(c) == std::string::npos) c = '~';
    EXPECT_EQ(shown, readable);
    EXPECT_EQ(title, "*TESSEL") << "opened: the map of a level that had no file";
    EXPECT_EQ(readFile("LEVEL1.MAP"), mapFileText(testing::runLevel()));
    EXPECT_FALSE(fs::exists(kept)) << "saved, the found file has done its work";
}

// Another editor in the same folder removed our file (its map saved under
// another name) and took the name for its own: two editors never share a file.
TEST_F(EditorRun, ANameAnotherEditorTookIsLeftToIt) {
    HeadlessBackend& machine = editOnePiece();
    machine.wait(3)
        .call([] {
            waitForRecoveryWrites();
            fs::remove("RECOVER.MAP");
            writeFile("RECOVER.MAP", "the other editor's");
        })
        .click(cellMouseX(4), cellMouseY(6))
        .wait(3)
        .requestClose()
        .wait(0.2);
    EXPECT_EQ(run(machine), 0);
    EXPECT_EQ(readFile("RECOVER.MAP"), "the other editor's");
    EXPECT_EQ(readFile("RECOVER2.MAP"), mapFileText(testing::runLevel()));
}

TEST_F(EditorRun, OpensTheMapNamedOnTheCommandLineAfterTheTitleBox) {
    Level level = testing::runLevel();
    level.firstText = "FROM THE LINE";
    testing::runLevel() = level;
    saveMap(testing::runFiles(), testing::runLevel(), "level1.map");
    testing::runLevel() = Level{};
    HeadlessBackend& machine = installHeadless();
    std::string titleDuringBox;
    machine.wait(0.3)
        .call([&] { titleDuringBox = testing::runLevel().firstText; })
        .key("\r")
        .wait(0.3)
        .requestClose()
        .wait(0.2);
    EXPECT_EQ(run(machine, "LEVEL1.MAP"), 0);
    EXPECT_EQ(titleDuringBox, "") << "opened after the title box";
    EXPECT_EQ(testing::runLevel().firstText, "FROM THE LINE");
    EXPECT_EQ(machine.title(), "level1.map - TESSEL");
    EXPECT_EQ(stderr_, "");
}

TEST_F(EditorRun, ARefusedMapOnTheCommandLineShowsItsBoxAndTheEditorGoesOn) {
    writeFile("BAD.MAP", "1\r\nTOO SHORT");
    HeadlessBackend& machine = installHeadless();
    std::string shown;
    machine.wait(0.3)
        .key("\r")
        .wait(0.3)
        .call([&] { shown = textOnPage(banks_, drawingPage(), 68, 104, 23); })
        .key("\r")
        .wait(0.3)
        .click(cellMouseX(3), cellMouseY(6))
        .wait(0.1)
        .call(testing::keepRunningView(view_))
        .requestClose()
        .wait(0.2);
    EXPECT_EQ(run(machine, "BAD.MAP"), 0);
    EXPECT_EQ(shown.rfind("ERROR 62", 0), 0u) << shown;
    const ArrayCell cell = viewCellToMapCell(view_, 3, 6);
    EXPECT_EQ(testing::runLevel().grid(cell.column, cell.row), 3) << "editing goes on with the empty map";
    EXPECT_EQ(machine.title(), "*TESSEL");
}

// Another running editor's file: held by it, never offered, never removed,
// never written; this run takes the next name and holds it while it runs.
TEST_F(EditorRun, AFileAnotherRunningEditorHoldsIsLeftAlone) {
    writeFile("RECOVER.MAP", "the other editor's");
    FileDescriptor other(::open("RECOVER.MAP", O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(other.get(), LOCK_EX | LOCK_NB), 0);
    HeadlessBackend& machine = installHeadless();
    bool boxShown = true, oursHeld = false;
    machine.wait(0.5)
        .key("\r")
        .wait(0.3)
        .call([&] { boxShown = machine.framePixel(117, 127) == 8 || machine.framePixel(117, 135) == 8; })
        .click(cellMouseX(3), cellMouseY(6))
        .wait(0.1)
        .call([&] { oursHeld = heldByAnother("RECOVER2.MAP"); })
        .call([] { saveMap(testing::runFiles(), testing::runLevel(), "ELSEWHERE.MAP"); })
        .wait(0.2)
        .requestClose()
        .wait(0.2);
    EXPECT_EQ(run(machine), 0);
    EXPECT_FALSE(boxShown) << "a held file is not left over from anything";
    EXPECT_TRUE(oursHeld) << "this run's own file is held while it runs";
    EXPECT_EQ(readFile("RECOVER.MAP"), "the other editor's");
    EXPECT_FALSE(fs::exists("RECOVER2.MAP")) << "saved, this run's file went";
}

// The file was taken away after it was written: before the end says the
// map is kept, it is written again.
TEST_F(EditorRun, AFileTakenAwayIsWrittenAgainBeforeTheEndSaysSo) {
    HeadlessBackend& machine = editOnePiece();
    machine.wait(3)
        .call([] {
            waitForRecoveryWrites();
            fs::remove("RECOVER.MAP");
        })
        .wait(0.2)
        .requestClose()
        .wait(0.2);
    EXPECT_EQ(run(machine), 0);
    EXPECT_EQ(readFile("RECOVER.MAP"), mapFileText(testing::runLevel()));
    EXPECT_EQ(stderr_, "tessel: unsaved map kept in " + (work() / "RECOVER.MAP").string() + "\n");
}

// Nothing takes the map: the working folder and the state folder refuse new
// files (/sys does, even to the superuser).
class KeptNowhere : public EditorRun {
protected:
    void SetUp() override {
        EditorRun::SetUp();
        ::setenv("XDG_STATE_HOME", "/sys/tessel-state", 1);
    }
    // Title box dismissed, one piece placed in /sys, the box read.
    HeadlessBackend& editWhereNothingIsKept() {
        HeadlessBackend& machine = installHeadless();
        machine.call([] { fs::current_path("/sys"); })
            .wait(0.5)
            .key("\r")
            .wait(0.3)
            .click(cellMouseX(3), cellMouseY(6))
            .wait(0.3)
            .call([&] {
                told = textOnPage(banks_, drawingPage(), 68, 104, 24) + textOnPage(banks_, drawingPage(), 68, 113, 23);
                title = machine.title();
            })
            .key("\r")
            .wait(0.3);
        return machine;
    }
    static bool asking(const HeadlessBackend& m) { return m.framePixel(71, 127) == 8 && m.framePixel(248, 127) == 8; }
    std::string told, title;
};

TEST_F(KeptNowhere, TheEditorSaysSoOnceInABoxAndInTheTitle) {
    HeadlessBackend& machine = editWhereNothingIsKept();
    bool toldAgain = true;
    machine.click(cellMouseX(4), cellMouseY(6))
        .wait(2.5)
        .call([&] { toldAgain = machine.framePixel(117, 127) == 8; })
        .requestClose()
        .wait(0.3)
        .key("y")
        .wait(0.3);
    EXPECT_EQ(run(machine), 0);
    EXPECT_EQ(told, "UNSAVED WORK CANNOT BE  KEPT: PERMISSION DENIED");
    EXPECT_EQ(title, "*NOT KEPT - TESSEL");
    EXPECT_FALSE(toldAgain) << "once a run";
    EXPECT_EQ(stderr_,
              "tessel: the unsaved map could not be kept (PERMISSION DENIED in /sys; "
              "PERMISSION DENIED in /sys/tessel-state/tessel)\n");
}

struct LeavingCase {
    const char* name;
    std::function<void(HeadlessBackend&)> leave;  // with the question up after it
    std::string answer;
    int status;  // -1: editing goes on
};

const LeavingCase leavingCases[] = {
    {"ExitEditorYes", [](HeadlessBackend& m) { m.call([] { exitEditor(testing::runningEditor().leavingCheck); }); },
     "y", 0},
    {"ExitEditorEnter", [](HeadlessBackend& m) { m.call([] { exitEditor(testing::runningEditor().leavingCheck); }); },
     "\r", 0},
    {"ExitEditorNo", [](HeadlessBackend& m) { m.call([] { exitEditor(testing::runningEditor().leavingCheck); }); }, "n",
     -1},
    {"CloseButtonEnter", [](HeadlessBackend& m) { m.requestClose(); }, "\r", 0},
    {"CloseButtonEscape", [](HeadlessBackend& m) { m.requestClose(); }, "\x1b", -1},
    {"CloseButtonTwice", [](HeadlessBackend& m) { m.requestClose().wait(0.3).requestClose(); }, "", 0},
};

class LeavingUnkept : public KeptNowhere, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingUnkept, AsksOnceBeforeTheChangesGo) {
    const LeavingCase& c = GetParam();
    HeadlessBackend& machine = editWhereNothingIsKept();
    bool asked = false;
    c.leave(machine);
    machine.wait(0.3).call([&] { asked = asking(machine); });
    if (!c.answer.empty()) machine.key(c.answer).wait(0.3);
    machine.click(cellMouseX(5), cellMouseY(6)).wait(0.3);
    EXPECT_EQ(run(machine), c.status);
    EXPECT_TRUE(asked || c.answer.empty());
    const ArrayCell cell = viewCellToMapCell(view_, 5, 6);
    EXPECT_EQ(testing::runLevel().grid(cell.column, cell.row), c.status < 0 ? 3 : 0)
        << "editing goes on only when the user says so";
    EXPECT_EQ(machine.printedLines().empty(), c.status < 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, LeavingUnkept, ::testing::ValuesIn(leavingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessel
