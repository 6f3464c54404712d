// tessel-check as CI runs it over a folder of levels: findings on standard
// output in the order of the files, read errors on standard error, and the
// exit status says the worst that was found.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/named_cases.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_folder.h"

namespace tessel {
namespace {

namespace fs = std::filesystem;

const std::string Usage = "usage: tessel-check MAP...\n";

std::string newMap(const std::string& numbers = "00,00,00,59") {
    std::string bytes = "1\r\n\r\n\r\n" + numbers;
    for (int row = 0; row < 30; ++row) {
        bytes += "\r\n00";
        for (int column = 1; column < 34; ++column) bytes += ",00";
    }
    return bytes;
}

class CheckProgramTest : public ::testing::Test {
protected:
    // CLEAN2 sits at the top of the allowed ranges, 20 and 499. ODD breaks two rules: 21 is over
    // 20, and 60 is not on the steps of ten from 59. SHORT stops after the level numbers, so
    // reading the cells runs past the end.
    void SetUp() override {
        write("CLEAN.MAP", newMap());
        write("CLEAN2.MAP", newMap("20,00,00,499"));
        write("ODD.MAP", newMap("21,00,00,60"));
        write("SHORT.MAP", "1\r\n\r\n\r\n00,00,00,59");
    }
    void write(const std::string& name, const std::string& bytes) { testing::writeBytes(scratch / name, bytes); }
    testing::ProgramResult run(const std::vector<std::string>& arguments) {
        return testing::runProgram(TESSEL_CHECK_PROGRAM, arguments, folder.string());
    }
    const testing::ScratchFolder scratch;
    // Declared after scratch because it is initialised from it, and members are initialised in the
    // order of their declaration.
    const fs::path folder = scratch.path();
};

struct RunCase {
    std::string name;
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
    friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
};

class CheckRun : public CheckProgramTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(CheckRun, PrintsAndExitsAsExpected) {
    const RunCase& c = GetParam();
    const auto result = run(c.arguments);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
}

const std::string OddLines =
    "ODD.MAP:4:1: level number 1 is 21; the toolbar gives 0..20\n"
    "ODD.MAP:4:4: level number 4 is 60; the toolbar gives 59, 69, ..., 499\n";

// Status 0 means no findings, 1 means findings, 2 a file that could not be read or a wrong call.
// In UnreadableOutweighsFindings the two lines for ODD.MAP still reach standard output, while the
// error in SHORT.MAP raises the status from 1 to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckRun,
    ::testing::Values(RunCase{"CleanFiles", {"CLEAN.MAP", "CLEAN2.MAP"}, 0, "", ""},
                      RunCase{"Findings", {"CLEAN.MAP", "ODD.MAP"}, 1, OddLines, ""},
                      RunCase{"UnreadableFile", {"NONE.MAP"}, 2, "", "NONE.MAP: ERROR 53: FILE NOT FOUND\n"},
                      RunCase{"UnreadableOutweighsFindings",
                              {"ODD.MAP", "SHORT.MAP", "CLEAN.MAP"},
                              2,
                              OddLines,
                              "SHORT.MAP: ERROR 62: INPUT PAST END OF FILE\n"},
                      RunCase{"NameAfterDoubleDash", {"--", "--help"}, 2, "", "--help: ERROR 53: FILE NOT FOUND\n"},
                      RunCase{"NoFiles", {}, 2, "", Usage},
                      RunCase{"UnknownOption", {"--fix", "CLEAN.MAP"}, 2, "", Usage}),
    testing::caseName);

TEST_F(CheckProgramTest, TheReadmeLevelIsClean) {
    const auto result = run({(std::filesystem::path(TESSEL_SOURCE_DIR) / "docs" / "example-level.map").string()});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
}

// Compares just the start of each output, so the rest of the help text and the version number can
// change without breaking this test.
TEST_F(CheckProgramTest, HelpAndVersion) {
    const auto help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with(Usage)) << help.out;
    const auto version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("tessel-check ")) << version.out;
}

}  // namespace
}  // namespace tessel
