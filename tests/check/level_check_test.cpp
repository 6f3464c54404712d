// The checker's rules on small hand-made faulty files, each with the lines it
// must print; and maps the editor itself saved after random sessions, which
// are always clean.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "check/map_file_check.h"
#include "map/level.h"
#include "mapfile/map_file.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/named_cases.h"
#include "tests/support/random_editor.h"
#include "tests/support/scratch_folder.h"
#include "ui/toolbar.h"

namespace tessel {
namespace {

// A new map's file, to be spoilt one field at a time.
class MapText {
public:
    // Puts 00 in all 30 rows of 34 fields, ghost columns included. With the default numbers that
    // is a clean map, so a finding in a case comes from the fields the case changes.
    MapText() {
        for (auto& row : cells_) row.fill("00");
    }
    // Sets the first text for 1 and the second for any other value. The value goes into the file
    // as given: no quotes are added, so a case that needs a quoted text passes the quote
    // characters itself.
    MapText& text(int which, std::string value) {
        (which == 1 ? first_ : second_) = std::move(value);
        return *this;
    }
    MapText& numbers(std::string line) {
        numbers_ = std::move(line);
        return *this;
    }
    // Sets one field and leaves its ghost alone. Columns 0 and 33 are the ghosts of 32 and 1, so a
    // case with a sound double piece at the seam must write both places, while GhostOfAWallMissing
    // writes just one to provoke its finding. The arguments are column then row, but the array is
    // indexed by row first.
    MapText& cell(int column, int row, std::string field) {  // array column 0..33
        cells_[row][column] = std::move(field);
        return *this;
    }
    // Joins the parts in file order, with a line break before each row and none after the last.
    // Row r therefore stands on line r + 5 and array column c is field c + 1: cell(3, 6) is
    // reported at 11:4, unless a text with a line end in it moves the rows down.
    std::string bytes() const {
        std::string out = "1\r\n" + first_ + "\r\n" + second_ + "\r\n" + numbers_;
        for (const auto& row : cells_) {
            out += "\r\n";
            for (std::size_t c = 0; c < row.size(); ++c) out += (c ? "," : "") + row[c];
        }
        return out;
    }

private:
    std::string first_, second_, numbers_ = "00,00,00,59";
    std::array<std::array<std::string, 34>, 30> cells_;
};

// Gives the findings as printed lines, with F in place of a file name. A nonzero error code fails
// the test here, but as an EXPECT it still lets the lines be compared.
std::vector<std::string> linesFor(const std::string& bytes) {
    const MapFileCheck check = checkMapText(bytes);
    EXPECT_EQ(check.errorCode, 0);
    std::vector<std::string> lines;
    for (const Finding& finding : check.findings) lines.push_back(findingLine("F", finding));
    return lines;
}

struct FaultCase {
    std::string name;
    std::string bytes;
    std::vector<std::string> lines;
    // GoogleTest picks this up to show a case by its name instead of dumping its whole map.
    friend void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }
};

class FaultyFile : public ::testing::TestWithParam<FaultCase> {};

// Compares the whole list, so an extra finding, a lacking one or a different order fails, and an
// empty list says that the file is clean.
TEST_P(FaultyFile, PrintsItsFindings) { EXPECT_EQ(linesFor(GetParam().bytes), GetParam().lines); }

INSTANTIATE_TEST_SUITE_P(
    Cases, FaultyFile,
    ::testing::Values(
        FaultCase{"NewMapIsClean", MapText().bytes(), {}},
        FaultCase{"SecondAndThirdMarkerA",
                  MapText().cell(3, 6, "-1").cell(9, 6, "-3").cell(2, 20, "-2").bytes(),
                  {"F:11:10: a second marker-A cell; the map holds one (the first is at line 11, field 4)",
                   "F:25:3: a third marker-A cell; the map holds one (the first is at line 11, field 4)"}},
        FaultCase{"SecondMarkerBInEitherForm", MapText().cell(5, 2, "02").cell(6, 2, "-8").numbers("00,03,04,59").bytes(),
                  {"F:7:7: a second marker-B cell; the map holds one (the first is at line 7, field 6)"}},
        FaultCase{"HalfWithoutPartner", MapText().cell(4, 10, "99").cell(8, 10, "98").bytes(),
                  {"F:15:5: double piece half 99 (TREE, LEFT HALF) without its partner -6 to its right",
                   "F:15:9: double piece half 98 (HOUSE, RIGHT HALF) without its partner -5 to its left"}},
        FaultCase{"HalvesTheWrongWayRound", MapText().cell(4, 10, "-6").cell(5, 10, "99").bytes(),
                  {"F:15:5: double piece half -6 (TREE, RIGHT HALF) without its partner 99 to its left",
                   "F:15:6: double piece half 99 (TREE, LEFT HALF) without its partner -6 to its right"}},
        FaultCase{"WholeObjectAcrossTheSeamIsClean",
                  MapText().cell(32, 10, "99").cell(0, 10, "99").cell(1, 10, "-6").cell(33, 10, "-6").bytes(), {}},
        FaultCase{"ObjectStackedOnAnother",
                  MapText().cell(4, 10, "99").cell(5, 10, "-6").cell(5, 11, "-5").cell(6, 11, "98").bytes(),
                  {"F:16:6: double piece half -5 (HOUSE, LEFT HALF) stands directly below another double piece's half (line 15, field 6)"}},
        FaultCase{"GhostOfAWallMissing", MapText().cell(32, 3, "30").bytes(),
                  {"F:8:1: the ghost copy of field 33 holds 00; the editor writes 30 beside 30"}},
        FaultCase{"GhostOfAnInnerPieceCopied", MapText().cell(1, 8, "05").cell(33, 8, "05").bytes(),
                  {"F:13:34: the ghost copy of field 2 holds 05; the editor writes 00 beside 05"}},
        FaultCase{"GhostWithoutItsColumn", MapText().cell(0, 3, "30").bytes(),
                  {"F:8:1: the ghost copy of field 33 holds 30; the editor writes 00 beside 00"}},
        FaultCase{"CodesNeverWritten", MapText().cell(2, 0, "01").cell(3, 0, "65").cell(4, 0, "-7").cell(5, 0, "100").bytes(),
                  {"F:5:3: code 01 is never written by the editor", "F:5:4: code 65 is never written by the editor",
                   "F:5:5: code -7 is never written by the editor", "F:5:6: code 100 is never written by the editor"}},
        FaultCase{"InnerPiecesOutsideTheInnerRows",
                  MapText().cell(2, 4, "03").cell(3, 25, "-4").cell(4, 0, "-5").cell(5, 0, "98").cell(6, 29, "08").bytes(),
                  {"F:5:5: double piece half -5 (HOUSE, LEFT HALF) only stands in the inner rows 5..24 (lines 10..29)",
                   "F:5:6: double piece half 98 (HOUSE, RIGHT HALF) only stands in the inner rows 5..24 (lines 10..29)",
                   "F:9:3: piece 03 (CRAWLER) only stands in the inner rows 5..24 (lines 10..29)",
                   "F:30:4: marker A -4 (MARKER A FACING LEFT) only stands in the inner rows 5..24 (lines 10..29)",
                   "F:34:7: piece 08 (SIGN, THREE BARS) only stands in the inner rows 5..24 (lines 10..29)"}},
        FaultCase{"InnerRowsEdgesAreFine", MapText().cell(2, 5, "03").cell(3, 24, "-4").cell(4, 0, "02").bytes(), {}},
        FaultCase{"FirstNumberAboveTwenty", MapText().numbers("21,00,00,59").bytes(),
                  {"F:4:1: level number 1 is 21; the toolbar gives 0..20"}},
        FaultCase{"SharedNumbersWithoutMarkerB", MapText().numbers("00,01,00,59").bytes(),
                  {"F:4:2: level number 2 is 1, but the map has no marker B: the toolbar keeps it 0"}},
        FaultCase{"SharedNumbersOverTheirBudget", MapText().cell(3, 3, "02").numbers("00,15,06,59").bytes(),
                  {"F:4:2: level numbers 2 and 3 add up to 21; the toolbar keeps them at most 20"}},
        FaultCase{"SharedNumberNegative", MapText().cell(3, 3, "-8").numbers("00,02,-1,59").bytes(),
                  {"F:4:3: level number 3 is -1; the toolbar never makes it negative"}},
        FaultCase{"SharedNumbersAtTheirBudget", MapText().cell(3, 3, "-8").numbers("20,15,05,499").bytes(), {}},
        FaultCase{"LastNumberOffItsSteps", MapText().numbers("00,00,00,60").bytes(),
                  {"F:4:4: level number 4 is 60; the toolbar gives 59, 69, ..., 499"}},
        FaultCase{"LastNumberBelowItsLeast", MapText().numbers("00,00,00,49").bytes(),
                  {"F:4:4: level number 4 is 49; the toolbar gives 59, 69, ..., 499"}},
        FaultCase{"TextTooLong", MapText().text(1, "ABCDEFGHIJKLMNOPQRSTU").bytes(),
                  {"F:2:1: the first text is 21 characters long; the editor takes at most 20"}},
        FaultCase{"TextWithLowerCase", MapText().text(2, "LEVEL one").bytes(),
                  {"F:3:1: the second text holds \"o\" (character 7), which has no glyph of its own: the editor shows it as \"&\""}},
        FaultCase{"TextWithAControlByte", MapText().text(1, std::string("A\tB")).bytes(),
                  {"F:2:1: the first text holds byte 9 (character 2), which has no glyph of its own: the editor shows it as \"&\""}},
        FaultCase{"TextOfEveryGlyphIsClean", MapText().text(1, "\"AZ09#.:'/?(),-;@\\ *&\"").bytes(), {}},
        // Findings point where the fields really stand: bare line feeds end
        // lines too, and a quoted text may run over a line end and a comma.
        FaultCase{"BareLineFeedsEndLines",
                  [] {
                      // A lone line feed does not end a text, so only the rows end with one.
                      std::string bytes = MapText().cell(3, 6, "01").bytes();
                      for (std::size_t at = bytes.find("59\r\n"); (at = bytes.find("\r\n", at)) != std::string::npos;)
                          bytes.erase(at, 1);
                      return bytes;
                  }(),
                  {"F:11:4: code 01 is never written by the editor"}},
        FaultCase{"QuotedTextOverALineEnd", MapText().text(1, "\"A,\r\nB\"").cell(3, 6, "01").bytes(),
                  {"F:2:1: the first text holds byte 13 (character 3), which has no glyph of its own: the editor shows it as \"&\"",
                   "F:12:4: code 01 is never written by the editor"}}),
    testing::caseName);

// Checking a map saved by the editor after random sessions of placing and
// painting on the headless machine, with the level numbers stepped on the
// toolbar and texts of the font's characters, finds nothing.
class EditorSavedMaps : public testing::HeadlessTest, public ::testing::WithParamInterface<unsigned> {};

// Runs up to twelve sessions on one editor. The loop does not reset the level between them, so the
// edits pile up and each saved map is checked in a fuller state than a single session would give.
TEST_P(EditorSavedMaps, AreAlwaysClean) {
    namespace fs = std::filesystem;
    const unsigned seed = GetParam();
    const testing::ScratchFolder folder;
    const fs::path file = folder / "LEVEL.MAP";
    testing::RandomEditor editor(seed);
    // A separate generator for the toolbar and text choices. It takes the same seed as the editor,
    // and the failure message names that seed so that the run can be repeated.
    std::mt19937 random(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    // Holds no lower case letters or control characters, which the checker reports as having no
    // glyph of their own.
    const std::string glyphs = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#.:'/?(),-;@\\ *&";
    for (int session = 0; session < 12; ++session) {
        std::string steps;
        // Each step overwrites the description, so a failure message names just the last of the
        // 150 edits.
        for (int i = 0; i < 150; ++i) steps = editor.step();
        for (int k = pick(0, 3); k > 0; --k)
            toolbarAction(testing::testEditor().banks, testing::testEditor().toolbar, testing::testEditor().level,
                          pick(12, 16), pick(0, 1) ? -1 : 0);
        setMapViewClip();
        testing::testEditor().level.firstText.clear();
        for (int k = pick(0, 20); k > 0; --k)
            testing::testEditor().level.firstText += glyphs[static_cast<std::size_t>(pick(0, int(glyphs.size()) - 1))];
        // The second text is a beginning of the first, from nothing to the whole of it, so it
        // keeps to the same glyphs and to the limit of 20 characters.
        testing::testEditor().level.secondText = testing::testEditor().level.firstText.substr(
            0, static_cast<std::size_t>(pick(0, int(testing::testEditor().level.firstText.size()))));
        saveMap(testing::testEditor().files, testing::testEditor().level, file.string());
        const MapFileCheck check = checkMapFile(file.string());
        ASSERT_EQ(check.errorCode, 0);
        for (const Finding& finding : check.findings)
            ADD_FAILURE() << "seed " << seed << " session " << session << " after " << steps << ": "
                          << findingLine(file.string(), finding);
        // The next session would go on from the same level and could report the same findings
        // again, so the first bad session ends the run.
        if (!check.findings.empty()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, EditorSavedMaps, ::testing::Values(1u, 14u, 20261224u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
}  // namespace tessel
