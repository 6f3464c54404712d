// How loadMap reads the field stream, where it finds the markers, and which
// files it refuses without changing anything.
#include <gtest/gtest.h>

#include <string>

#include "mapfile/map_file.h"
#include "tests/mapfile/map_file_fixture.h"
#include "tests/support/scratch_level.h"

namespace tessel::testing {
namespace {

// Feeds file texts held in memory to loadMapText, then compares the resulting level or the raised
// error code. The head below holds a format number, two empty texts and the four level numbers;
// rowsOfZeros supplies the cells after it, so a case spells out just the part it is about. All
// cases load into one shared scratch level, which has to be set up again before each load, and
// mapWithCells overwrites that same level to build its files.
const std::string standardHead = "1\r\n\r\n\r\n00,00,00,59\r\n";

// One well-formed file and what the level must hold after loading it. The cell defaults of 0 suit
// files built from rowsOfZeros, so a case gives a cell value only where it changes that cell.
struct ReadCase {
    const char* name;
    std::string bytes;
    std::string firstText;
    std::string secondText;
    std::array<int, 4> numbers;
    int firstCell = 0;  // the cell at column 0, row 0
    int lastCell = 0;   // the cell at column 33, row 29
};

// A comma or a carriage return with line feed ends a text, while a lone line feed inside one is
// dropped, so "AB\nCD" reads as ABCD. Numbers also end at a blank or a lone line feed. Blanks in
// front of a comma belong to that separator: "01 , 02" gives 1 and 2 with no empty number between
// them.
TEST(LoadMapText, FollowsTheFieldRules) {
    const std::string zeros = rowsOfZeros();
    // Starting at 3 skips "00,", so a case must write its own first cell together with the comma
    // after it, as "32767," does, to keep the count at 34 x 30 cells.
    const std::string tail = zeros.substr(3);  // every cell but the first
    // clang-format off
    const ReadCase cases[] = {
        {"new map", standardHead + zeros, "", "", {0, 0, 0, 59}},
        {"texts and numbers", "1\r\nLEVEL ONE\r\nGO\r\n03,12,08,109\r\n" + zeros, "LEVEL ONE", "GO", {3, 12, 8, 109}},
        {"blanks before and after fields", "  1  \r\n   AB  CD   \r\n  X\r\n 01 , 02,03   ,04\r\n   -8 ," + tail,
         "AB  CD", "X", {1, 2, 3, 4}, -8},
        {"leading tabs of a text", "1\r\n\t \tTAB\t\r\n\r\n00,00,00,59\r\n" + zeros, "TAB\t", "", {0, 0, 0, 59}},
        {"quoted text with commas and line ends", "1\r\n\"A, B\r\nC,\"\r\nX\r\n00,00,00,59\r\n" + zeros, "A, B\r\nC,",
         "X", {0, 0, 0, 59}},
        {"quoted text keeps its blanks", "1\r\n\"  PADDED  \"\r\n\" \"\r\n00,00,00,59\r\n" + zeros, "  PADDED  ", " ",
         {0, 0, 0, 59}},
        {"what follows a closing quote is dropped", "1\r\n\"AB\" CD\nEF,GH\r\n00,00,00,59\r\n" + zeros, "AB", "GH",
         {0, 0, 0, 59}},
        {"a comma ends a text", "1\r\nAB,CD\r\n00,00,00,59\r\n" + zeros, "AB", "CD", {0, 0, 0, 59}},
        {"a lone line feed is dropped from a text", "1\r\nAB\nCD\r\nE\n\r\n00,00,00,59\r\n" + zeros, "ABCD", "E",
         {0, 0, 0, 59}},
        {"a quote inside a text is kept", "1\r\nIT\"S\r\n\r\n00,00,00,59\r\n" + zeros, "IT\"S", "", {0, 0, 0, 59}},
        {"empty text lines are fields", "1\r\n\r\nSECOND\r\n00,00,00,59\r\n" + zeros, "", "SECOND", {0, 0, 0, 59}},
        {"another format number", "7\r\nA\r\nB\r\n00,00,00,59\r\n" + zeros, "A", "B", {0, 0, 0, 59}},
        {"a negative format number", "-32768\r\n\r\n\r\n00,00,00,59\r\n" + zeros, "", "", {0, 0, 0, 59}},
        {"signs, leading zeros and 16-bit limits", standardHead.substr(0, 7) + "+5,-0,0000000000007,-32768\r\n32767," + tail,
         "", "", {5, 0, 7, -32768}, 32767},
        {"numbers ended by line feeds alone", "1\n\r\n\r\n00\n00\n00\n59\n" + rowsOfZeros("\n"), "", "", {0, 0, 0, 59}},
        {"a blank separates numbers", "1\r\n\r\n\r\n00 00 00 59 " + zeros, "", "", {0, 0, 0, 59}},
        {"end of file right after the last digit", standardHead + zeros.substr(0, zeros.size() - 2) + "7", "", "",
         {0, 0, 0, 59}, 0, 7},
        {"anything after the last cell is not read", standardHead + zeros + ",\r\nNOT A NUMBER", "", "", {0, 0, 0, 59}},
        {"values the editor never writes", standardHead + "-300" + zeros.substr(2, zeros.size() - 4) + "1", "", "",
         {0, 0, 0, 59}, -300, 1},
    };
    // clang-format on
    for (const ReadCase& c : cases) {
        setDistinctiveLevel();
        // A raised error ends the whole test here, because the comparisons below would otherwise
        // look at a level that was not loaded.
        ASSERT_EQ(raisedCode([&] { loadMapText(testing::scratchLevel(), c.bytes); }), 0) << c.name;
        EXPECT_EQ(testing::scratchLevel().firstText, c.firstText) << c.name;
        EXPECT_EQ(testing::scratchLevel().secondText, c.secondText) << c.name;
        // levelNumbers is used from index 1 and the expected array from 0: "03,12,08,109" puts 3
        // in levelNumbers[1] and 109 in levelNumbers[4].
        for (int number = 1; number <= 4; ++number)
            EXPECT_EQ(testing::scratchLevel().levelNumbers[number], c.numbers[number - 1]) << c.name;
        EXPECT_EQ(testing::scratchLevel().grid(0, 0), c.firstCell) << c.name;
        EXPECT_EQ(testing::scratchLevel().grid(33, 29), c.lastCell) << c.name;
        EXPECT_EQ(testing::scratchLevel().grid(7, 9), 0) << c.name;  // the old map is gone
    }
}

TEST(LoadMapText, ClearsWhatTheFileDoesNotHold) {
    setDistinctiveLevel();
    // Column 34 and row 30 lie just outside the stored columns 0..33 and rows 0..29. No field of
    // the file can overwrite these two cells, so the load has to clear them itself.
    testing::scratchLevel().grid(34, 4) = 12;
    testing::scratchLevel().grid(3, 30) = 12;
    loadMapText(testing::scratchLevel(), standardHead + rowsOfZeros());
    MapGrid empty;
    empty.clear();
    EXPECT_EQ(testing::scratchLevel().grid, empty);
}

// A file whose cells are zero but for the (column, row, code) given.
std::string mapWithCells(std::initializer_list<std::array<int, 3>> cells) {
    // Builds on the shared scratch level, so whatever the caller had there is lost.
    testing::scratchLevel() = Level{};
    for (const auto& [column, row, code] : cells)
        testing::scratchLevel().grid(column, row) = static_cast<CellCode>(code);
    // Only the cell codes reach the file. The marker positions have no field of their own, so
    // loading must recover them from the cells.
    return mapFileText(testing::scratchLevel());
}

// The scan goes row by row and left to right within a row, and the last hit wins. With marker A
// codes at (20,5) and (2,6) the result is (2,6), since row 6 comes later although its column is
// smaller. A marker that is not found gets (-1,-1).
TEST(LoadMapText, FindsTheMarkersInScanOrderAndLeavesAbsentOnesUnset) {
    const struct {
        const char* name;
        std::string bytes;
        CellPosition markerA;
        CellPosition markerB;
    } cases[] = {
        {"no markers", mapWithCells({{5, 5, 30}}), {-1, -1}, {-1, -1}},
        {"only marker A", mapWithCells({{10, 6, -4}}), {10, 6}, {-1, -1}},
        {"only marker B", mapWithCells({{32, 29, -8}}), {-1, -1}, {32, 29}},
        {"both, every form", mapWithCells({{3, 7, -2}, {4, 7, 2}}), {3, 7}, {4, 7}},
        {"the later row wins", mapWithCells({{20, 5, -1}, {2, 6, -3}, {30, 1, 2}, {1, 2, -8}}), {2, 6}, {1, 2}},
        {"the later column wins", mapWithCells({{2, 8, -4}, {9, 8, -1}, {4, 9, 2}, {5, 9, 2}}), {9, 8}, {5, 9}},
        {"ghost columns count", mapWithCells({{0, 3, -1}, {33, 3, -8}}), {0, 3}, {33, 3}},
    };
    for (const auto& c : cases) {
        // Must come after the whole table is built, because every mapWithCells call in it replaces
        // the scratch level.
        setDistinctiveLevel();
        loadMapText(testing::scratchLevel(), c.bytes);
        EXPECT_EQ(testing::scratchLevel().markerA, c.markerA) << c.name;
        EXPECT_EQ(testing::scratchLevel().markerB, c.markerB) << c.name;
    }
}

// The expected code tells which rule failed: 62 when the file ends before all fields are read, 13
// for a field that is not a whole number, 6 for a number outside -32768..32767, and 14 for a field
// longer than 255 characters. Length counts even when the value is harmless, so 256 zeros give 14.
// 65595 is 65536 + 59 and would pass as 59 if it were cut to 16 bits.
TEST(LoadMapText, RefusesBrokenFilesAndChangesNothing) {
    const std::string zeros = rowsOfZeros();
    const std::string tail = zeros.substr(2);  // every cell but the first, with its comma
    // With line feeds only, the first text runs on to the first comma and becomes "AB00", and the
    // second takes the next "00". The level numbers then use up 00, 59 and two cells, which leaves
    // the grid two cells short: 62.
    const struct {
        const char* name;
        std::string bytes;
        int code;
    } cases[] = {
        {"an empty file", "", 62},
        {"only the format line", "1\r\n", 62},
        {"no rows", standardHead, 62},
        {"one cell short", standardHead + zeros.substr(0, zeros.size() - 3), 62},
        {"one cell short, with a last comma", standardHead + zeros.substr(0, zeros.size() - 2), 62},
        {"a quote that never closes", "1\r\n\"OPEN\r\n\r\n00,00,00,59\r\n00", 62},
        {"a quote that never closes before the rows", "1\r\n\"OPEN\r\n\r\n00,00,00,59\r\n" + zeros, 14},
        {"a file with line feeds only", "1\nA\nB\n00,00,00,59\n" + rowsOfZeros("\n"), 62},
        {"a word for a number", standardHead + "AB" + tail, 13},
        {"a word for the format number", "V1\r\n\r\n\r\n00,00,00,59\r\n" + zeros, 13},
        {"a decimal fraction", standardHead + "5.0" + tail, 13},
        {"an exponent", "1\r\n\r\n\r\n1E2,00,00,59\r\n" + zeros, 13},
        {"a hexadecimal number", standardHead + "0x10" + tail, 13},
        {"a sign alone", standardHead + "-" + tail, 13},
        {"a sign after digits", standardHead + "5-" + tail, 13},
        {"an empty number", standardHead + tail, 13},
        {"an empty line for a number", "1\r\n\r\n\r\n\r\n00,00,00,59\r\n" + zeros, 13},
        {"a tab before a number", standardHead + "\t00" + tail, 13},
        {"a quoted number", standardHead + "\"00\"" + tail, 13},
        {"just above 16 bits", standardHead + "32768" + tail, 6},
        {"just below 16 bits", "1\r\n\r\n\r\n00,-32769,00,59\r\n" + zeros, 6},
        {"far above 16 bits", standardHead + "99999999999999999999999" + tail, 6},
        {"a level number above 16 bits", "1\r\n\r\n\r\n00,00,00,65595\r\n" + zeros, 6},
        {"a text of 256 characters", "1\r\n" + std::string(256, 'A') + "\r\n\r\n00,00,00,59\r\n" + zeros, 14},
        {"a number of 256 characters", standardHead + std::string(256, '0') + tail, 14},
    };
    for (const auto& c : cases) {
        setDistinctiveLevel();
        const Level before = testing::scratchLevel();
        EXPECT_EQ(raisedCode([&] { loadMapText(testing::scratchLevel(), c.bytes); }), c.code) << c.name;
        // The file that is one cell short fails only after its head and 1019 cells were read, so
        // nothing may be stored in the level before the last cell has been accepted.
        EXPECT_TRUE(testing::scratchLevel() == before) << c.name;
    }
}

TEST(LoadMapText, TakesTextsAndNumbersOfUpTo255Characters) {
    setDistinctiveLevel();
    // The quotes around the second text do not count towards its 255 characters. The number is 253
    // zeros and "20", also 255 characters, and reads as 20.
    loadMapText(testing::scratchLevel(), "1\r\n" + std::string(255, 'A') + "\r\n\"" + std::string(255, ',') + "\"\r\n" +
                                             std::string(253, '0') + "20,00,00,59\r\n" + rowsOfZeros());
    EXPECT_EQ(testing::scratchLevel().firstText, std::string(255, 'A'));
    EXPECT_EQ(testing::scratchLevel().secondText, std::string(255, ','));
    EXPECT_EQ(testing::scratchLevel().levelNumbers[1], 20);
}

}  // namespace
}  // namespace tessel::testing
