// The command line: a map file (and the folder to work in), --help,
// --version, and everything else refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "tests/support/scratch_folder.h"

namespace tessel {
namespace {

using Action = CommandLine::Action;

// An empty folder means that none was given, and an empty file that there is none to open.
struct LineCase {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    std::string folder;
    std::string file;
};

// The edges of the split at the last slash: a file at the root keeps "/" as its folder, since an
// empty one would mean the current directory, and "maps/" leaves no name and is refused. After
// "--" a leading dash belongs to a name.
const LineCase lineCases[] = {
    {"Nothing", {}, Action::Edit, "", ""},
    {"AFileHere", {"LEVEL1.MAP"}, Action::Edit, "", "LEVEL1.MAP"},
    {"AFileInAFolder", {"/home/ann/maps/level1.map"}, Action::Edit, "/home/ann/maps", "level1.map"},
    {"AFileInARelativeFolder", {"maps/level1.map"}, Action::Edit, "maps", "level1.map"},
    {"AFileAtTheRoot", {"/LEVEL1.MAP"}, Action::Edit, "/", "LEVEL1.MAP"},
    {"AFileThatLooksLikeAnOption", {"--", "-odd.map"}, Action::Edit, "", "-odd.map"},
    {"ALoneDashIsAFile", {"-"}, Action::Edit, "", "-"},
    {"Help", {"--help"}, Action::Help, "", ""},
    {"ShortHelp", {"-h"}, Action::Help, "", ""},
    {"HelpWinsOverAFile", {"LEVEL1.MAP", "--help"}, Action::Help, "", ""},
    {"Version", {"--version"}, Action::Version, "", ""},
    {"AnUnknownOption", {"--fullscreen"}, Action::Refuse, "", ""},
    {"AnUnknownShortOption", {"-x", "LEVEL1.MAP"}, Action::Refuse, "", ""},
    {"TwoFiles", {"A.MAP", "B.MAP"}, Action::Refuse, "", ""},
    {"AnEmptyName", {""}, Action::Refuse, "", ""},
    {"AFolderAlone", {"maps/"}, Action::Refuse, "", ""},
};

class CommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTest, IsReadAsADesktopLauncherAndAShellGiveIt) {
    const LineCase& c = GetParam();
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.folder, c.folder);
    EXPECT_EQ(line.file, c.file);
    // A refusal must say why; the wording is left open here.
    if (c.action == Action::Refuse) {
        EXPECT_FALSE(line.problem.empty());
    }
    if (!c.file.empty()) {
        // given keeps the argument unsplit. This works because each case with a file has it as the
        // last argument.
        EXPECT_EQ(line.given, c.arguments.back());
    }
}

// The names become part of the test names, where the test library takes only letters, digits and
// underscores, each name once.
INSTANTIATE_TEST_SUITE_P(Lines, CommandLineTest, ::testing::ValuesIn(lineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Which folder the editor works in, as the disk has it: FILE's folder only
// for a regular file (or none yet) in an ordinary folder. "~" stands for a
// scratch folder holding LEVEL.MAP, a FIFO, a folder, and links to /dev/null
// and to /dev.
struct DiskCase {
    const char* name;
    std::string given;
    Action action;
    bool adopted;  // FILE's folder is the working folder; else the editor stays and opens FILE as given
};

// The folder counts as much as the file: a new name under /dev is not adopted, even when a link
// leads there. /proc/self/status reports itself as a regular file, so the file's type alone can't
// settle that case. A folder given as the file is refused wherever it is.
const DiskCase diskCases[] = {
    {"ARegularFile", "~/LEVEL.MAP", Action::Edit, true},
    {"ANewFile", "~/NEW.MAP", Action::Edit, true},
    {"AFileInAFolderThatIsNot", "~/none/NEW.MAP", Action::Edit, false},
    {"AFifo", "~/pipe", Action::Edit, false},
    {"ALinkToADevice", "~/null", Action::Edit, false},
    {"ADevice", "/dev/zero", Action::Edit, false},
    {"ANewFileAmongTheDevices", "/dev/NEW.MAP", Action::Edit, false},
    {"ANewFileAmongTheDevicesByALink", "~/devices/NEW.MAP", Action::Edit, false},
    {"AKernelFile", "/proc/self/status", Action::Edit, false},
    {"ANewFileAmongTheKernelsFiles", "/sys/NEW.MAP", Action::Edit, false},
    {"AFolder", "~/maps", Action::Refuse, false},
    {"AFolderAmongTheDevices", "/dev", Action::Refuse, false},
};

class GivenFileTest : public ::testing::TestWithParam<DiskCase> {};

TEST_P(GivenFileTest, ChoosesTheWorkingFolder) {
    // Each case gets a folder of its own, so nothing one case leaves can reach the next.
    const testing::ScratchFolder scratch;
    testing::writeBytes(scratch / "LEVEL.MAP", "1\r\n");
    ASSERT_EQ(::mkfifo((scratch / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(scratch / "maps");
    std::filesystem::create_symlink("/dev/null", scratch / "null");
    std::filesystem::create_symlink("/dev", scratch / "devices");
    const DiskCase& c = GetParam();
    std::string given = c.given;
    // The test puts the scratch folder in place of "~" itself, so "~/pipe" becomes that folder
    // followed by "/pipe"; absolute paths stay as they are.
    if (given.starts_with("~")) given = scratch.path().string() + given.substr(1);
    const CommandLine line = checkGivenFile(parseCommandLine({given}));
    ASSERT_EQ(line.action, c.action) << line.problem;
    if (c.action == Action::Refuse) {
        EXPECT_EQ(line.problem, given + " is a folder, not a map file");
        // What folder and file hold after a refusal is not checked.
        return;
    }
    EXPECT_EQ(line.given, given);
    const std::size_t slash = given.rfind('/');
    if (c.adopted) {
        // Adopted: the path is split at its last slash, and the file is then named from within its
        // folder.
        EXPECT_EQ(line.folder, given.substr(0, slash));
        EXPECT_EQ(line.file, given.substr(slash + 1));
    } else {
        EXPECT_EQ(line.folder, "");
        // Not adopted: file keeps the whole path, because the editor stays where it started and
        // must still reach it.
        EXPECT_EQ(line.file, given);
    }
}

INSTANTIATE_TEST_SUITE_P(Disk, GivenFileTest, ::testing::ValuesIn(diskCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With no slash there is no folder to adopt, so the name passes through unchanged. This counts on
// the directory the tests run in having no folder called "zero".
TEST(CommandLine, AFileWithoutAFolderIsOpenedWhereTheEditorStarts) {
    const CommandLine line = checkGivenFile(parseCommandLine({"zero"}));
    EXPECT_EQ(line.action, Action::Edit);
    EXPECT_EQ(line.folder, "");
    EXPECT_EQ(line.file, "zero");
}

TEST(CommandLine, TheUsageNamesEveryOptionAndTheRecoveryFile) {
    const std::string usage = usageText();
    // Only the presence of each part is checked, so the text around them can be reworded freely.
    for (const char* part : {"tessel [FILE]", "--help", "--version", "RECOVER.MAP", "XDG_STATE_HOME"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the program's name.
    EXPECT_EQ(versionText().rfind("tessel ", 0), 0u);
}

}  // namespace
}  // namespace tessel
