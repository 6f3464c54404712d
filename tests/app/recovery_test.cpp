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
#include <string>
#include <vector>

#include "app/editor.h"
#include "app/recovery_file.h"
#include "map/level.h"
#include "map/level_snapshot.h"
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
#include "ui/text.h"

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
std::string textOnPage(const Page& page, int x, int y, int count) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ./:-";
    std::string text;
    for (int k = 0; k < count; ++k) {
        char found = '~';
        for (char c : alphabet) {
            const Block& glyph = glyphImages.slot(glyphIndex[static_cast<unsigned char>(c)]);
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
        resetLevel();  // the level start-up makes, for the tests that keep a copy of it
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
        (void)machine;
        ::testing::internal::CaptureStderr();
        int status = -1;
        try {
            status = runEditor(mapToOpen);
        } catch (const ScriptEnded&) {
            stopRecovery();
        }
        stderr_ = ::testing::internal::GetCapturedStderr();
        return status;
    }

    std::string stderr_;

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
    EXPECT_EQ(soonAfter, mapFileText()) << "claimed with the map at the change";
    EXPECT_TRUE(later);
    EXPECT_EQ(bytes, mapFileText());
    EXPECT_EQ(title, "*TESSEL");
    const ArrayCell cell = viewCellToMapCell(3, 6);
    EXPECT_EQ(MapGrid(cell.column, cell.row), 3) << "the piece placed";
}

TEST_F(EditorRun, GoesWhenTheLevelIsSavedAndWhenItIsBackAsItWas) {
    const LevelSnapshot empty = takeLevelSnapshot();
    HeadlessBackend& machine = editOnePiece();
    std::vector<bool> present;
    auto look = [&] { present.push_back(fs::exists("RECOVER.MAP")); };
    machine.wait(3).call(look)
        .ctrlKey('s').wait(0.5).typeText("level1.map").key("\r").wait(1.5).call(look)  // saved: gone
        .click(cellMouseX(5), cellMouseY(6)).wait(3).call(look)                           // edited again
        .ctrlKey('s').wait(1.5).call(look)                                                // saved to its file
        .click(cellMouseX(7), cellMouseY(6)).wait(3).call(look)
        .call([&] { restoreLevelSnapshot(empty); saveMap("LEVEL1.MAP"); })                // as saved
        .wait(1.5).call(look)
        .wait(0.2);
    run(machine);
    EXPECT_EQ(present, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(readFile("LEVEL1.MAP"), mapFileText());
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
    machine.click(300, 17 * 3 + 78).wait(0.3).typeText("a door").key("\r").wait(3)
        .call([&] {
            kept = fs::exists("RECOVER.MAP");
            changedTitle = machine.title();
        })
        .click(420, 60).wait(0.2);
    run(machine);
    EXPECT_EQ(savedTitle, "LEVEL1.MAP - TESSEL");
    EXPECT_TRUE(kept) << "the text typed in the menu is unsaved work";
    EXPECT_EQ(changedTitle, "*LEVEL1.MAP - TESSEL");
    EXPECT_EQ(FirstText, "A DOOR");
}

TEST_F(EditorRun, AnEditUndoneToTheSavedLevelLeavesNoFile) {
    HeadlessBackend& machine = editOnePiece();
    bool before = false, after = true, redone = false;
    std::string title;
    machine.wait(3).call([&] { before = fs::exists("RECOVER.MAP"); })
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
    {"ExitEditor", [](HeadlessBackend& m) { m.call([] { exitEditor(); }); }, 0, {"FOR MORE FUN VISIT MY OWN PAGE"}},
    {"CloseButton", [](HeadlessBackend& m) { m.requestClose(); }, 0, {"FOR MORE FUN VISIT MY OWN PAGE"}},
    {"Sigterm", [](HeadlessBackend& m) { m.call([] { std::raise(SIGTERM); }); }, 128 + SIGTERM, {}},
    {"Sighup", [](HeadlessBackend& m) { m.call([] { std::raise(SIGHUP); }); }, 128 + SIGHUP, {}},
    {"Sigint", [](HeadlessBackend& m) { m.call([] { std::raise(SIGINT); }); }, 128 + SIGINT, {}},
    {"FatalError", [](HeadlessBackend& m) { m.call([] { raiseError(57, "the disk failed"); }).wait(0.5).key("\r"); }, 1,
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
    EXPECT_EQ(readFile("RECOVER.MAP"), mapFileText());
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
    machine.wait(3).call([] { saveMap("A.MAP"); }).wait(0.2).requestClose().wait(0.2);
    EXPECT_EQ(run(machine), 0);
    EXPECT_FALSE(fs::exists("RECOVER.MAP"));
    EXPECT_EQ(stderr_, "");
}

TEST_F(EditorRun, AFileFoundAtStartIsNamedInABoxAndNeverWrittenOver) {
    const std::string earlier = "1\r\nEARLIER\r\n\r\n00,00,00,59\r\n" + std::string("junk");
    writeFile("RECOVER.MAP", earlier);
    HeadlessBackend& machine = installHeadless();
    std::string firstLine, secondLine;
    machine.wait(0.5).key("\r").wait(0.3)
        .call([&] {
            firstLine = textOnPage(drawingPage(), 68, 104, 24);
            secondLine = textOnPage(drawingPage(), 68, 113, 7);
        })
        .key("\r").wait(0.3)
        .click(cellMouseX(3), cellMouseY(6)).wait(0.1).requestClose().wait(0.2);
    EXPECT_EQ(run(machine), 0);
    EXPECT_EQ(firstLine + secondLine, "UNSAVED MAP KEPT IN RECOVER.MAP");
    EXPECT_EQ(readFile("RECOVER.MAP"), earlier);
    EXPECT_EQ(readFile("RECOVER2.MAP"), mapFileText());
    const ArrayCell cell = viewCellToMapCell(3, 6);
    EXPECT_EQ(MapGrid(cell.column, cell.row), 3) << "the second box took the second Enter, then the click placed";
}

TEST_F(EditorRun, AFoundFileGoesOnceItsLevelIsSavedUnderAnotherName) {
    LevelSnapshot kept = takeLevelSnapshot();
    kept.firstText = "KEPT";
    restoreLevelSnapshot(kept);
    writeFile("RECOVER.MAP", mapFileText());
    HeadlessBackend& machine = installHeadless();
    bool afterOpen = false;
    machine.wait(0.5).key("\r").wait(0.3).key("\r").wait(0.3)
        .call([] { openMapFile("RECOVER.MAP"); })
        .wait(1.5).call([&] { afterOpen = fs::exists("RECOVER.MAP"); })
        .call([] { saveMap("LEVEL7.MAP"); }).wait(1.5).requestClose().wait(0.2);
    EXPECT_EQ(run(machine), 0);
    EXPECT_TRUE(afterOpen) << "opening it keeps it";
    EXPECT_FALSE(fs::exists("RECOVER.MAP")) << "saved under another name, it has done its work";
    EXPECT_EQ(readFile("LEVEL7.MAP"), mapFileText());
    EXPECT_EQ(FirstText, "KEPT");
}

// A folder nobody may write in (not even the superuser): the state folder
// takes the file, and the start-up box of the next run names its path.
TEST_F(EditorRun, AFolderThatCannotBeWrittenSendsTheFileToTheStateFolder) {
    HeadlessBackend& machine = installHeadless();
    // Once the sheet is read, the folder the editor works in becomes one it cannot write in.
    machine.call([] { fs::current_path("/proc"); })
        .wait(0.5).key("\r").wait(0.3).click(cellMouseX(3), cellMouseY(6)).wait(3).requestClose().wait(0.2);
    EXPECT_EQ(run(machine), 0);
    const fs::path kept = stateTessel() / "RECOVER.MAP";
    EXPECT_EQ(readFile(kept), mapFileText());
    EXPECT_EQ(stderr_, "tessel: unsaved map kept in " + kept.string() + "\n");

    fs::current_path(work());
    HeadlessBackend& again = installHeadless();
    std::string shown;
    const std::string expected = "UNSAVED MAP KEPT IN " + kept.string();
    again.wait(0.5).key("\r").wait(0.3)
        .call([&] {
            for (int line = 0; line * 24 < static_cast<int>(expected.size()); ++line)
                shown += textOnPage(drawingPage(), 68, 104 + 9 * line,
                                    std::min<int>(24, static_cast<int>(expected.size()) - 24 * line));
        })
        .key("\r").wait(0.3);
    run(again);
    std::string capitals = expected;
    for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : capitals)
        if (std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ./:-").find(c) == std::string::npos) c = '~';
    EXPECT_EQ(shown, capitals);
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
        .click(cellMouseX(4), cellMouseY(6)).wait(3).requestClose().wait(0.2);
    EXPECT_EQ(run(machine), 0);
    EXPECT_EQ(readFile("RECOVER.MAP"), "the other editor's");
    EXPECT_EQ(readFile("RECOVER2.MAP"), mapFileText());
}

TEST_F(EditorRun, OpensTheMapNamedOnTheCommandLineAfterTheTitleBox) {
    LevelSnapshot level = takeLevelSnapshot();
    level.firstText = "FROM THE LINE";
    restoreLevelSnapshot(level);
    saveMap("level1.map");
    resetLevel();
    HeadlessBackend& machine = installHeadless();
    std::string titleDuringBox;
    machine.wait(0.3).call([&] { titleDuringBox = FirstText; }).key("\r").wait(0.3).requestClose().wait(0.2);
    EXPECT_EQ(run(machine, "LEVEL1.MAP"), 0);
    EXPECT_EQ(titleDuringBox, "") << "opened after the title box";
    EXPECT_EQ(FirstText, "FROM THE LINE");
    EXPECT_EQ(machine.title(), "level1.map - TESSEL");
    EXPECT_EQ(stderr_, "");
}

TEST_F(EditorRun, ARefusedMapOnTheCommandLineShowsItsBoxAndTheEditorGoesOn) {
    writeFile("BAD.MAP", "1\r\nTOO SHORT");
    HeadlessBackend& machine = installHeadless();
    std::string shown;
    machine.wait(0.3).key("\r").wait(0.3)
        .call([&] { shown = textOnPage(drawingPage(), 68, 104, 23); })
        .key("\r").wait(0.3).click(cellMouseX(3), cellMouseY(6)).wait(0.1).requestClose().wait(0.2);
    EXPECT_EQ(run(machine, "BAD.MAP"), 0);
    EXPECT_EQ(shown.rfind("ERROR 62", 0), 0u) << shown;
    const ArrayCell cell = viewCellToMapCell(3, 6);
    EXPECT_EQ(MapGrid(cell.column, cell.row), 3) << "editing goes on with the empty map";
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
    machine.wait(0.5).key("\r").wait(0.3)
        .call([&] { boxShown = machine.framePixel(117, 127) == 8 || machine.framePixel(117, 135) == 8; })
        .click(cellMouseX(3), cellMouseY(6)).wait(0.1)
        .call([&] { oursHeld = heldByAnother("RECOVER2.MAP"); })
        .call([] { saveMap("ELSEWHERE.MAP"); }).wait(0.2).requestClose().wait(0.2);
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
    machine.wait(3).call([] {
        waitForRecoveryWrites();
        fs::remove("RECOVER.MAP");
    }).wait(0.2).requestClose().wait(0.2);
    EXPECT_EQ(run(machine), 0);
    EXPECT_EQ(readFile("RECOVER.MAP"), mapFileText());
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
            .wait(0.5).key("\r").wait(0.3).click(cellMouseX(3), cellMouseY(6)).wait(0.3)
            .call([&] {
                told = textOnPage(drawingPage(), 68, 104, 24) + textOnPage(drawingPage(), 68, 113, 23);
                title = machine.title();
            })
            .key("\r").wait(0.3);
        return machine;
    }
    static bool asking(const HeadlessBackend& m) { return m.framePixel(71, 127) == 8 && m.framePixel(248, 127) == 8; }
    std::string told, title;
};

TEST_F(KeptNowhere, TheEditorSaysSoOnceInABoxAndInTheTitle) {
    HeadlessBackend& machine = editWhereNothingIsKept();
    bool toldAgain = true;
    machine.click(cellMouseX(4), cellMouseY(6)).wait(2.5)
        .call([&] { toldAgain = machine.framePixel(117, 127) == 8; })
        .requestClose().wait(0.3).key("y").wait(0.3);
    EXPECT_EQ(run(machine), 0);
    EXPECT_EQ(told, "UNSAVED WORK CANNOT BE  KEPT: PERMISSION DENIED");
    EXPECT_EQ(title, "*NOT KEPT - TESSEL");
    EXPECT_FALSE(toldAgain) << "once a run";
    EXPECT_EQ(stderr_, "tessel: the unsaved map could not be kept (PERMISSION DENIED in /sys; "
                       "PERMISSION DENIED in /sys/tessel-state/tessel)\n");
}

struct LeavingCase {
    const char* name;
    std::function<void(HeadlessBackend&)> leave;  // with the question up after it
    std::string answer;
    int status;  // -1: editing goes on
};

const LeavingCase leavingCases[] = {
    {"ExitEditorYes", [](HeadlessBackend& m) { m.call([] { exitEditor(); }); }, "y", 0},
    {"ExitEditorEnter", [](HeadlessBackend& m) { m.call([] { exitEditor(); }); }, "\r", 0},
    {"ExitEditorNo", [](HeadlessBackend& m) { m.call([] { exitEditor(); }); }, "n", -1},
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
    const ArrayCell cell = viewCellToMapCell(5, 6);
    EXPECT_EQ(MapGrid(cell.column, cell.row), c.status < 0 ? 3 : 0) << "editing goes on only when the user says so";
    EXPECT_EQ(machine.printedLines().empty(), c.status < 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, LeavingUnkept, ::testing::ValuesIn(leavingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessel
