// The command line: a map file (and the folder to work in), --help,
// --version, and everything else refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace tessel {
namespace {

using Action = CommandLine::Action;

struct LineCase {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    std::string folder;
    std::string file;
};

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
    if (c.action == Action::Refuse) {
        EXPECT_FALSE(line.problem.empty());
    }
    if (!c.file.empty()) {
        EXPECT_EQ(line.given, c.arguments.back());
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandLineTest, ::testing::ValuesIn(lineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, TheUsageNamesEveryOptionAndTheRecoveryFile) {
    const std::string usage = usageText();
    for (const char* part : {"tessel [FILE]", "--help", "--version", "RECOVER.MAP", "XDG_STATE_HOME"})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    EXPECT_EQ(versionText().rfind("tessel ", 0), 0u);
}

}  // namespace
}  // namespace tessel
