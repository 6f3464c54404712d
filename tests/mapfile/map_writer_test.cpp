// What saveMap writes: the number fields, the exact bytes of a new map, and
// the level texts that need quotes to read back.
#include <gtest/gtest.h>

#include "mapfile/map_file.h"
#include "tests/mapfile/map_file_fixture.h"
#include "tests/support/scratch_level.h"

namespace tessel::testing {
namespace {

// Checks the text that saving produces, from a single number field up to a whole file built in
// memory by mapFileText. Fields are padded to two characters and a minus sign counts as one of
// them, so 7 becomes "07" but -8 stays "-8". The later tests fill the shared scratch level,
// starting from Level{} each time, and look at the layout, the cell order and the quoting of
// texts.
TEST(FormatField, WritesTwoDigitsForSmallNumbersAndTheSignForNegativeOnes) {
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {-8, "-8"}, {7, "07"}, {59, "59"}, {109, "109"}, {499, "499"},     {0, "00"},          {-10, "-10"},
        {12, "12"}, {9, "09"}, {10, "10"}, {-1, "-1"},   {32767, "32767"}, {-32768, "-32768"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatField(c.value), c.text) << c.value;
}

TEST(MapFileText, NewMapWithEmptyTextsIsTheFourHeadLinesThenThirtyRowsOfZeros) {
    testing::scratchLevel() = Level{};
    const std::string zeroRow =
        "00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00";
    // 34 cells of two digits and 33 commas make 101. A miscounted literal stops the test here
    // instead of spoiling the comparisons below.
    ASSERT_EQ(zeroRow.size(), 101u);
    std::string expected = "1\r\n\r\n\r\n00,00,00,59\r\n";
    for (int row = 0; row < 30; ++row) expected += zeroRow + (row < 29 ? "\r\n" : "");

    const std::string text = mapFileText(testing::scratchLevel());
    EXPECT_EQ(text, expected);
    // The head takes 3 + 2 + 2 + 13 = 20 bytes, and 30 rows have 29 line ends between them: 20 +
    // 3030 + 58 = 3108.
    EXPECT_EQ(text.size(), 20u + 30 * 101 + 29 * 2);
    EXPECT_EQ(text.back(), '0');  // no line end after row 29
}

TEST(MapFileText, StoresGhostColumnsAndLevelNumbersInOrder) {
    testing::scratchLevel() = Level{};
    testing::scratchLevel().grid(0, 0) = 30;
    testing::scratchLevel().grid(33, 29) = -8;
    testing::scratchLevel().grid(1, 5) = 99;
    testing::scratchLevel().grid(2, 5) = -6;
    // 77 occurs nowhere else in this level, so finding it anywhere in the text would mean that one
    // of these cells was written.
    testing::scratchLevel().grid(34, 3) = 77;  // column 34 and row 30 are not stored
    testing::scratchLevel().grid(5, 30) = 77;
    testing::scratchLevel().levelNumbers[1] = 3;
    testing::scratchLevel().levelNumbers[2] = 12;
    testing::scratchLevel().levelNumbers[3] = 8;
    testing::scratchLevel().levelNumbers[4] = 109;

    const std::string text = mapFileText(testing::scratchLevel());
    // The line end in the middle ties the level numbers to cell (0,0), which must open the first
    // row.
    EXPECT_NE(text.find("\r\n03,12,08,109\r\n30,00,"), std::string::npos);
    EXPECT_NE(text.find("\r\n00,99,-6,00,"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 6), ",00,-8");
    EXPECT_EQ(text.find("77"), std::string::npos);
}

// Quotes are needed when a comma, or a blank or tab at an end of the text, would be lost in
// reading. Inside quotes a double quote would close the text early, so a text that needs quotes
// and also holds one is refused with error 5.
TEST(MapFileText, QuotesExactlyTheTextsThatWouldNotReadBackAsTheyStand) {
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"", ""},
        {"LEVEL ONE", "LEVEL ONE"},
        {"A'B-C;D.E?(F)*/\\#:", "A'B-C;D.E?(F)*/\\#:"},
        {"IT\"S", "IT\"S"},  // a quote inside an unquoted text reads back as it is
        {"HELLO, WORLD", "\"HELLO, WORLD\""},
        {",", "\",\""},
        {" LEADING", "\" LEADING\""},
        {"TRAILING ", "\"TRAILING \""},
        {" ", "\" \""},
        {"\tTAB", "\"\tTAB\""},
        {"\"QUOTED", nullptr},  // no way to write it: refused
        {"A,\"B", nullptr},
    };
    for (const auto& c : cases) {
        testing::scratchLevel() = Level{};
        testing::scratchLevel().secondText = c.text;
        // A null line marks a text that must be refused, and there is no output to compare.
        if (!c.line) {
            EXPECT_EQ(raisedCode([] { mapFileText(testing::scratchLevel()); }), 5) << c.text;
            continue;
        }
        // The 5 covers "1\r\n" and the empty first text's "\r\n"; the 2 takes in the line end
        // after the second text, so extra characters behind it would show.
        EXPECT_EQ(mapFileText(testing::scratchLevel()).substr(0, 5 + std::string(c.line).size() + 2),
                  std::string("1\r\n\r\n") + c.line + "\r\n")
            << c.text;
    }
}

}  // namespace
}  // namespace tessel::testing
