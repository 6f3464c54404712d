// Help in the dialogs: Tab completes a file name from its folder as a shell
// would (ignoring case), Up and Down step through the folder's map files,
// and in the level text dialogs Up brings back the current text; nothing
// helped goes past the dialog's limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/screen.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/named_cases.h"
#include "tests/support/page_checks.h"
#include "tests/support/scratch_folder.h"
#include "ui/entry_help.h"
#include "ui/text_entry.h"

namespace tessel::testing {
namespace {

// The scripted machine takes keys as strings, so the arrow keys are turned into strings once here
// and passed to key() like "\r" or "\t".
const std::string Prompt = "OPEN FILE:\xB3";
const std::string Up = scanCodeKey(ScanCode::Up);
const std::string Down = scanCodeKey(ScanCode::Down);

struct CompletionCase {
    const char* name;
    std::string typed;
    std::string completed;
    friend void PrintTo(const CompletionCase& c, std::ostream* os) { *os << c.name; }
};

// Names in mixed case, one of them a folder (the true), so that the cases show case being ignored
// and a folder being treated differently from a file.
const std::vector<FolderEntry> Entries{
    {"level1.map", false}, {"Level2.MAP", false}, {"LEVELS", true}, {"notes.txt", false}, {"Zed.map", false}};

// For "le" three entries match, and they part after LEVEL, where 1, 2 and S follow. What is
// completed comes back in upper case, while "q", which matches nothing, stays as typed. With a
// folder typed, the part after the separator is matched against the entries: Z finds Zed.map.
const CompletionCase completionCases[] = {
    {"the longest start all matches share", "le", "LEVEL"},
    {"one match is completed whole, ignoring case", "z", "ZED.MAP"},
    {"a folder that is the only match gets its separator", "levels", "LEVELS\\"},
    {"two files that differ only after the typed part", "level", "LEVEL"},
    {"nothing matching leaves the name", "q", "q"},
    {"an empty name completes what all entries share", "", ""},
    {"the folder part is kept as typed", "LEVELS\\Z", "LEVELS\\ZED.MAP"},
};

class CompletedName : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(CompletedName, AsAShellCompletes) { EXPECT_EQ(completedName(GetParam().typed, Entries), GetParam().completed); }

INSTANTIATE_TEST_SUITE_P(Names, CompletedName, ::testing::ValuesIn(completionCases), caseName);

// A working folder with map files in mixed case, a file of another kind, a
// folder named like a map file and a folder with a map file of its own.
class DialogHelp : public HeadlessTest {
protected:
    // Tests below call this again for each of their cases, so it must bear repeating: the files
    // are written over, and create_directory accepts a folder that is already there.
    void SetUp() override {
        HeadlessTest::SetUp();
        for (const char* name : {"beta.map", "ALPHA.MAP", "Gamma.Map", "alpine.txt"}) writeBytes(folder / name, "x");
        std::filesystem::create_directory(folder.path() / "odd.map");
        std::filesystem::create_directory(folder.path() / "sub");
        writeBytes(folder / "sub/deep.map", "x");
        machine->wait(0.05);
    }
    // The keys are scripted before textEntry runs, because it returns only once the dialog is
    // over. The script must therefore end with a key that closes it, Enter or Esc.
    std::string fileDialog(const std::function<void(HeadlessBackend&)>& keys, double limit = 40) {
        keys(*machine);
        EntryHelp help = EntryHelp::forFileNames();
        return textEntry(testing::testEditor().banks, Prompt, limit, "", EntryKind::FileName, &help);
    }
    // The order of these two members matters: they are destroyed in reverse, so the old working
    // folder is current again before the scratch folder is removed.
    ScratchFolder folder;
    InFolder inFolder{folder.path()};
};

TEST_F(DialogHelp, MapFilesAreTheFoldersMapFilesSortedIgnoringCase) {
    // Left out are alpine.txt for its ending, odd.map because it is a folder, and deep.map because
    // it lies in a subfolder. The names keep the case they have on disk; the dialog results below
    // are in upper case.
    EXPECT_EQ(mapFileNames("."), (std::vector<std::string>{"ALPHA.MAP", "beta.map", "Gamma.Map"}));
}

TEST_F(DialogHelp, TabCompletesAndUpAndDownStep) {
    // Typing "al" matches ALPHA.MAP and alpine.txt, so Tab stops at ALP; the added h leaves one
    // match, and the next Tab completes it. The last two rows set a limit of their own: at 4 a
    // stepped ALPHA.MAP is cut to ALPH, and at 3 a completed Gamma.Map to GAM.
    const struct {
        const char* name;
        std::function<void(HeadlessBackend&)> keys;
        std::string result;
        double limit = 40;
    } cases[] = {
        {"Tab to the longest common start", [](HeadlessBackend& m) { m.typeText("al").key("\t").key("\r"); }, "ALP"},
        {"Tab, a letter, Tab", [](HeadlessBackend& m) { m.typeText("al").key("\t").typeText("h").key("\t").key("\r"); },
         "ALPHA.MAP"},
        {"Tab in a typed folder", [](HeadlessBackend& m) { m.typeText("SUB\\d").key("\t").key("\r"); },
         "SUB\\DEEP.MAP"},
        {"Tab to a folder", [](HeadlessBackend& m) { m.typeText("su").key("\t").key("\r"); }, "SUB\\"},
        {"Down from the start: the first map file", [](HeadlessBackend& m) { m.key(Down).key("\r"); }, "ALPHA.MAP"},
        {"Up from the start: the last", [](HeadlessBackend& m) { m.key(Up).key("\r"); }, "GAMMA.MAP"},
        {"Down past the last stays there",
         [](HeadlessBackend& m) { m.key(Down).key(Down).key(Down).key(Down).key("\r"); }, "GAMMA.MAP"},
        {"Down, Down, Up", [](HeadlessBackend& m) { m.key(Down).key(Down).key(Up).key("\r"); }, "ALPHA.MAP"},
        {"a stepped name is edited as typed", [](HeadlessBackend& m) { m.key(Down).key("\b").typeText("x").key("\r"); },
         "ALPHA.MAX"},
        {"within the limit", [](HeadlessBackend& m) { m.key(Down).key("\r"); }, "ALPH", 4},
        {"completion within the limit", [](HeadlessBackend& m) { m.typeText("g").key("\t").key("\r"); }, "GAM", 3},
    };
    for (const auto& c : cases) {
        // Sets the fixture up afresh, so that a case does not start from what the one before it
        // left.
        SetUp();
        EXPECT_EQ(fileDialog(c.keys, c.limit), c.result) << c.name;
    }
}

// A shorter line after a longer one leaves nothing of the longer behind:
// the dialog looks as if the longer had been rubbed out and the shorter typed.
TEST_F(DialogHelp, AShorterLineWipesTheLongerOne) {
    // Down replaces the 14 characters of the first line with the 9 of ALPHA.MAP. The page is
    // copied while the dialog is still open, since Esc then closes it.
    Page helped{}, typed{};
    fileDialog([&](HeadlessBackend& m) {
        m.typeText("alpine.txt.old").key(Down).wait(0.1).call([&] { helped = drawingPage(); }).key("\x1b");
    });
    SetUp();
    fileDialog([&](HeadlessBackend& m) {
        // The same end state by hand: 14 backspaces rub out the whole line before the short name
        // is typed. Too few would leave a different line and fail the comparison for the wrong
        // reason.
        m.typeText("alpine.txt.old" + std::string(14, '\b') + "alpha.map")
            .wait(0.1)
            .call([&] { typed = drawingPage(); })
            .key("\x1b");
    });
    EXPECT_TRUE(samePage(typed, helped));
}

TEST_F(DialogHelp, UpBringsTheCurrentLevelTextToChange) {
    // Level text dialogs offer one text instead of a list of files, so a second Up has nothing
    // further to step to. Tab has no completing to do here and ends up in the text as a character.
    const struct {
        const char* name;
        std::function<void(HeadlessBackend&)> keys;
        std::string result;
    } cases[] = {
        {"the line starts empty", [](HeadlessBackend& m) { m.key("\r"); }, ""},
        {"Up and one more letter", [](HeadlessBackend& m) { m.key(Up).typeText("s").key("\r"); }, "OLD ONES"},
        {"Up twice is the same text", [](HeadlessBackend& m) { m.key(Up).key(Up).key("\r"); }, "OLD ONE"},
        {"Tab is typed as before", [](HeadlessBackend& m) { m.typeText("a").key("\t").key("\r"); }, "A\t"},
    };
    for (const auto& c : cases) {
        SetUp();
        c.keys(*machine);
        EntryHelp help = EntryHelp::forLevelText("OLD ONE");
        EXPECT_EQ(textEntry(testing::testEditor().banks, "FIRST TEXT:\xB3", 20, "OLD ONE", EntryKind::LevelText, &help),
                  c.result)
            << c.name;
    }
    // The offered text has 30 characters and the dialog takes 20, so the result ends with the
    // space after FOR.
    SetUp();
    machine->key(Up).key("\r");
    EntryHelp longer = EntryHelp::forLevelText("A TEXT TOO LONG FOR THE DIALOG");
    EXPECT_EQ(textEntry(testing::testEditor().banks, "FIRST TEXT:\xB3", 20, "", EntryKind::LevelText, &longer),
              "A TEXT TOO LONG FOR ");
}

}  // namespace
}  // namespace tessel::testing
