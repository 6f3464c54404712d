// tessel-render as a user runs it, with no display: the golden picture of a
// hand-made map holding every kind of picture, --scale, and every way it can
// refuse.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "programs/png/png_writer.h"
#include "tests/support/named_cases.h"
#include "tests/support/page_checks.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_folder.h"

namespace tessel {
namespace {

namespace fs = std::filesystem;
using testing::runProgram;

// Runs the built program as a child process inside a scratch folder that starts with a copy of the
// hand-made map, then judges it by exit status, both output streams and the files it leaves.
// Status 0 means the picture was drawn, 1 that a file could not be read or written, and 2 that the
// command line was wrong or the output name was refused. Single tests cover drawing, scaling and
// help. Two tables of cases drive the rest, one for refusals and one for output names that already
// exist.
const std::string Program = TESSEL_RENDER_PROGRAM;
const fs::path Fixtures = fs::path(TESSEL_SOURCE_DIR) / "tests" / "render";
// Compared byte for byte: it is the whole of standard error after a wrong command line, and the
// beginning of standard output for --help.
const std::string Usage = "usage: tessel-render MAP OUT.png [--scale N] [--sheet FILE]\n";

class RenderProgramTest : public ::testing::Test {
protected:
    void SetUp() override { fs::copy_file(Fixtures / "every_picture.map", folder / "EVERY.MAP"); }
    // The folder is passed along as the place to run in, so relative names such as EVERY.MAP are
    // found there and pictures land where the tests look for them.
    testing::ProgramResult run(const std::vector<std::string>& arguments) {
        return runProgram(Program, arguments, folder.string());
    }
    void write(const std::string& name, const std::string& bytes) { testing::writeBytes(scratch / name, bytes); }
    // folder is initialised from this member, so it has to be declared first.
    const testing::ScratchFolder scratch;
    const fs::path folder = scratch.path();
};

TEST_F(RenderProgramTest, DrawsTheHandMadeMapPixelForPixel) {
    const auto result = run({"EVERY.MAP", "every.png"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "");
    const auto actual = png::readRgb((folder / "every.png").string());
    ASSERT_TRUE(actual.has_value());
    // The size follows from 32 by 30 cells at a pitch of 17 pixels plus one closing line: 32 * 17
    // + 1 = 545 and 30 * 17 + 1 = 511.
    EXPECT_EQ(actual->width, 545);
    EXPECT_EQ(actual->height, 511);
    const fs::path expectedPath = Fixtures / "every_picture.png";
    const auto expected = png::readRgb(expectedPath.string());
    ASSERT_TRUE(expected.has_value()) << expectedPath;
    // The picture drawn is copied to the artifact path so that it can be looked at beside the
    // expected one. Overwriting is allowed there, since a copy left by an earlier run would
    // otherwise make copy_file throw.
    if (*actual != *expected) {
        const fs::path beside = testing::artifactPath("every_picture.actual.png");
        fs::copy_file(folder / "every.png", beside, fs::copy_options::overwrite_existing);
        FAIL() << "the picture differs from " << expectedPath << "; what was drawn is in " << beside;
    }
}

// The README's picture of a level is what the program draws from its file.
TEST_F(RenderProgramTest, DrawsTheReadmePicture) {
    const fs::path docs = fs::path(TESSEL_SOURCE_DIR) / "docs";
    // The map is read from the source tree, but the output name is relative, so the picture goes
    // to the scratch folder and the one in docs stays as it is.
    const auto result = run({(docs / "example-level.map").string(), "example.png"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(png::readRgb((folder / "example.png").string()), png::readRgb((docs / "example-level.png").string()));
}

TEST_F(RenderProgramTest, ScaleEnlargesEveryPixelToASquare) {
    // The three runs also place the option differently: absent, before the names as two arguments,
    // and after them in the form with an equals sign.
    ASSERT_EQ(run({"EVERY.MAP", "one.png"}).status, 0);
    ASSERT_EQ(run({"--scale", "3", "EVERY.MAP", "three.png"}).status, 0);
    ASSERT_EQ(run({"EVERY.MAP", "eight.png", "--scale=8"}).status, 0);
    const auto one = png::readRgb((folder / "one.png").string());
    const auto three = png::readRgb((folder / "three.png").string());
    const auto eight = png::readRgb((folder / "eight.png").string());
    ASSERT_TRUE(one && three && eight);
    ASSERT_EQ(three->width, 3 * 545);
    ASSERT_EQ(three->height, 3 * 511);
    ASSERT_EQ(eight->width, 8 * 545);
    for (int y = 0; y < three->height; ++y)
        for (int x = 0; x < three->width; ++x) ASSERT_EQ(three->at(x, y), one->at(x / 3, y / 3)) << x << "," << y;
    // Only a sample is compared at scale 8, where the picture has 4360 by 4088 pixels. The steps 7
    // and 5 share no factor with 8, so the sample still meets each of the 64 positions within an
    // enlarged square.
    for (int y = 0; y < eight->height; y += 7)
        for (int x = 0; x < eight->width; x += 5) ASSERT_EQ(eight->at(x, y), one->at(x / 8, y / 8)) << x << "," << y;
}

TEST_F(RenderProgramTest, ASheetCanBeGiven) {
    const auto result = run({"EVERY.MAP", "given.png", "--sheet", TESSEL_SHEET_PATH});
    ASSERT_EQ(result.status, 0) << result.err;
    // Without --sheet the program finds a sheet by itself; naming TESSEL_SHEET_PATH must lead to
    // the same picture.
    ASSERT_EQ(run({"EVERY.MAP", "found.png"}).status, 0);
    EXPECT_EQ(png::readRgb((folder / "given.png").string()), png::readRgb((folder / "found.png").string()));
}

TEST_F(RenderProgramTest, HelpAndVersionGoToStandardOutput) {
    const auto help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with(Usage)) << help.out;
    EXPECT_NE(help.out.find("--scale N"), std::string::npos);
    const auto version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    // Only the beginning is checked, so a new version number does not break the test.
    EXPECT_TRUE(version.out.starts_with("tessel-render ")) << version.out;
}

struct RefusalCase {
    std::string name;
    std::vector<std::string> arguments;
    int status;
    std::string err;  // the whole of standard error
    // GoogleTest finds this friend by argument-dependent lookup and prints the case's name instead
    // of its raw bytes.
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class RenderRefusalTest : public RenderProgramTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RenderRefusalTest, SaysWhyAndLeavesNoPicture) {
    // The two maps begin alike and differ in their last line. XX stands where a number is read and
    // gives error 13, while SHORT.MAP stops after two values and gives error 62.
    write("BAD.MAP", "1\r\n\r\n\r\n00,00,00,59\r\nXX");
    write("SHORT.MAP", "1\r\n\r\n\r\n00,00,00,59\r\n00,00");
    write("NOT-A-SHEET.PCX", "hello");
    // All the obstacles are made for every case, so a case only has to name the one it needs. A
    // folder in place of a file tests reading with FOLDER.MAP and writing with taken.png.
    fs::create_directories(folder / "FOLDER.MAP");
    fs::create_directories(folder / "taken.png");
    const RefusalCase& c = GetParam();
    const auto result = run(c.arguments);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.out, "");
    // Holds for the wrong command lines too: they must be refused before anything is created under
    // the output name.
    EXPECT_FALSE(fs::exists(folder / "out.png"));
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".tessel")) << "a temporary file was left";
}

// The scales 0 and 9 lie just outside the range, as 8 is accepted by the scale test above. An
// option given twice is refused; neither value wins. File errors begin with the name exactly as it
// was typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderRefusalTest,
    ::testing::Values(
        RefusalCase{"NoArguments", {}, 2, Usage}, RefusalCase{"OnlyTheMap", {"EVERY.MAP"}, 2, Usage},
        RefusalCase{"ThreeNames", {"EVERY.MAP", "out.png", "more"}, 2, Usage},
        RefusalCase{"UnknownOption", {"EVERY.MAP", "out.png", "--colour"}, 2, Usage},
        RefusalCase{"ScaleZero", {"EVERY.MAP", "out.png", "--scale", "0"}, 2, Usage},
        RefusalCase{"ScaleNine", {"EVERY.MAP", "out.png", "--scale", "9"}, 2, Usage},
        RefusalCase{"ScaleNotANumber", {"EVERY.MAP", "out.png", "--scale=two"}, 2, Usage},
        RefusalCase{"ScaleWithoutValue", {"EVERY.MAP", "out.png", "--scale"}, 2, Usage},
        RefusalCase{"ScaleTwice", {"EVERY.MAP", "out.png", "--scale", "2", "--scale", "3"}, 2, Usage},
        RefusalCase{"SheetWithoutValue", {"EVERY.MAP", "out.png", "--sheet"}, 2, Usage},
        RefusalCase{"MapNotFound", {"NONE.MAP", "out.png"}, 1, "NONE.MAP: ERROR 53: FILE NOT FOUND\n"},
        RefusalCase{"MapNotANumber", {"BAD.MAP", "out.png"}, 1, "BAD.MAP: ERROR 13: TYPE MISMATCH\n"},
        RefusalCase{"MapEndsEarly", {"SHORT.MAP", "out.png"}, 1, "SHORT.MAP: ERROR 62: INPUT PAST END OF FILE\n"},
        RefusalCase{"MapIsAFolder", {"FOLDER.MAP", "out.png"}, 1, "FOLDER.MAP: ERROR 75: PATH/FILE ACCESS ERROR\n"},
        RefusalCase{"PictureFolderMissing", {"EVERY.MAP", "no/out.png"}, 1, "no/out.png: ERROR 76: PATH NOT FOUND\n"},
        RefusalCase{"PictureIsAFolder", {"EVERY.MAP", "taken.png"}, 1, "taken.png: ERROR 75: PATH/FILE ACCESS ERROR\n"},
        RefusalCase{"SheetNotFound",
                    {"EVERY.MAP", "out.png", "--sheet", "NONE.PCX"},
                    1,
                    "NONE.PCX: ERROR 53: FILE NOT FOUND\n"},
        RefusalCase{"SheetNotAPicture",
                    {"EVERY.MAP", "out.png", "--sheet", "NOT-A-SHEET.PCX"},
                    1,
                    "NOT-A-SHEET.PCX: ERROR 62: INPUT PAST END OF FILE\n"}),
    testing::caseName);

// The picture never replaces what it is drawn from or a file that is not a
// picture, however OUT is spelled: the program refuses before it writes.
struct OverwriteCase {
    std::string name;
    std::vector<std::string> arguments;
    std::string err;  // the whole of standard error; empty: OUT is written, status 0
    friend void PrintTo(const OverwriteCase& c, std::ostream* os) { *os << c.name; }
};

class RenderOverwriteTest : public RenderProgramTest, public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(RenderOverwriteTest, KeepsEveryFileThatIsNotAPicture) {
    // A copy of the sheet is used, so that the case naming it as the output cannot harm the real
    // one.
    fs::copy_file(TESSEL_SHEET_PATH, folder / "SHEET.PCX");
    fs::copy_file(folder / "EVERY.MAP", folder / "OTHER.MAP");
    // A symbolic link's target is resolved from the link's own folder, so the bare name is enough.
    // The hard link is the same file under a second name, with no path to follow, so only the
    // identity of the file can reveal it.
    fs::create_symlink("EVERY.MAP", folder / "link.png");
    fs::create_hard_link(folder / "EVERY.MAP", folder / "hard.png");
    // The spelling sub/../EVERY.MAP resolves only if sub exists.
    fs::create_directories(folder / "sub");
    write("notes.png", "not a picture at all");
    write("empty.png", "");
    // Opening a pipe blocks until its other end is opened, so a program that opened this one
    // before checking its kind would hang.
    ASSERT_EQ(::mkfifo((folder / "pipe.png").c_str(), 0600), 0);
    // Drawn by the program itself, this is both the genuine picture that one case replaces and the
    // reference for the picture written into empty.png.
    ASSERT_EQ(run({"EVERY.MAP", "old.png"}).status, 0);
    // Records the bytes of every regular file after the setup and before the run. The pipe must be
    // left out, since reading it would block. is_regular_file follows links, so link.png is
    // recorded with the map's bytes.
    const auto before = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (fs::is_regular_file(entry.path())) files[entry.path().filename()] = testing::readBytes(entry.path());
        return files;
    }();
    const OverwriteCase& c = GetParam();
    const auto result = run(c.arguments);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.out, "");
    for (const auto& [name, bytes] : before) {
        // The output name is the second argument in each case. Only that file may change, and only
        // when the case expects success.
        const bool written = c.err.empty() && name == c.arguments[1];
        if (!written) {
            EXPECT_EQ(testing::readBytes(folder / name), bytes) << name << " changed";
        }
    }
    if (c.err.empty()) {
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(png::readRgb((folder / c.arguments[1]).string()), png::readRgb((folder / "old.png").string()));
    } else {
        EXPECT_EQ(result.status, 2);
        // Unchanged bytes would not show everything: a file renamed over the pipe or the link
        // would take its place and leave the map intact, so their kinds are checked as well.
        EXPECT_TRUE(fs::is_fifo(folder / "pipe.png"));
        EXPECT_TRUE(fs::is_symlink(folder / "link.png"));
    }
}

// This text has no line end, so the cases add one, whereas NotAPicture brings its own.
const std::string NamesAnother = "; name another file for the picture";
const std::string NotAPicture = " exists and is not a PNG picture; name another file for the picture or remove it\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderOverwriteTest,
    ::testing::Values(
        OverwriteCase{"TheMapItself",
                      {"EVERY.MAP", "EVERY.MAP"},
                      "tessel-render: the picture EVERY.MAP would replace the map EVERY.MAP" + NamesAnother + "\n"},
        OverwriteCase{
            "TheMapSpelledOtherwise",
            {"EVERY.MAP", "sub/../EVERY.MAP"},
            "tessel-render: the picture sub/../EVERY.MAP would replace the map EVERY.MAP" + NamesAnother + "\n"},
        OverwriteCase{"TheMapThroughALink",
                      {"EVERY.MAP", "link.png"},
                      "tessel-render: the picture link.png would replace the map EVERY.MAP" + NamesAnother + "\n"},
        OverwriteCase{"TheMapThroughAHardLink",
                      {"EVERY.MAP", "hard.png"},
                      "tessel-render: the picture hard.png would replace the map EVERY.MAP" + NamesAnother + "\n"},
        OverwriteCase{
            "TheSheet",
            {"EVERY.MAP", "SHEET.PCX", "--sheet", "SHEET.PCX"},
            "tessel-render: the picture SHEET.PCX would replace the picture sheet SHEET.PCX" + NamesAnother + "\n"},
        OverwriteCase{"AnotherMap", {"EVERY.MAP", "OTHER.MAP"}, "tessel-render: OTHER.MAP" + NotAPicture},
        OverwriteCase{"AText", {"EVERY.MAP", "notes.png"}, "tessel-render: notes.png" + NotAPicture},
        OverwriteCase{"AFifo", {"EVERY.MAP", "pipe.png"}, "tessel-render: pipe.png" + NotAPicture},
        OverwriteCase{"ADevice", {"EVERY.MAP", "/dev/null"}, "tessel-render: /dev/null" + NotAPicture},
        OverwriteCase{"AnOldPictureIsReplaced", {"EVERY.MAP", "old.png"}, ""},
        OverwriteCase{"AnEmptyFileIsFilled", {"EVERY.MAP", "empty.png"}, ""}),
    testing::caseName);

TEST_F(RenderProgramTest, AnUnreadableMapKeepsTheOldPicture) {
    // This text is no PNG, which alone would be refused with status 2. Status 1 shows that the
    // missing map is reported first.
    write("out.png", "old picture");
    const auto result = run({"NONE.MAP", "out.png"});
    EXPECT_EQ(result.status, 1);
    std::ifstream in(folder / "out.png");
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "old picture");
}

}  // namespace
}  // namespace tessel
