// What saveMap writes: the number fields, the exact bytes of a new map, and
// the level texts that need quotes to read back.
#include <gtest/gtest.h>

#include "map/editor_level.h"
#include "mapfile/map_file.h"
#include "tests/mapfile/map_file_fixture.h"

namespace tessel::testing {
namespace {

TEST(FormatField, WritesTwoDigitsForSmallNumbersAndTheSignForNegativeOnes) {
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {-8, "-8"}, {7, "07"}, {59, "59"}, {109, "109"}, {499, "499"}, {0, "00"},
        {-10, "-10"}, {12, "12"}, {9, "09"}, {10, "10"}, {-1, "-1"}, {32767, "32767"}, {-32768, "-32768"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatField(c.value), c.text) << c.value;
}

TEST(MapFileText, NewMapWithEmptyTextsIsTheFourHeadLinesThenThirtyRowsOfZeros) {
    resetEditorLevel();
    const std::string zeroRow =
        "00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00";
    ASSERT_EQ(zeroRow.size(), 101u);
    std::string expected = "1\r\n\r\n\r\n00,00,00,59\r\n";
    for (int row = 0; row < 30; ++row) expected += zeroRow + (row < 29 ? "\r\n" : "");

    const std::string text = mapFileText(editorLevel());
    EXPECT_EQ(text, expected);
    EXPECT_EQ(text.size(), 20u + 30 * 101 + 29 * 2);
    EXPECT_EQ(text.back(), '0');  // no line end after row 29
}

TEST(MapFileText, StoresGhostColumnsAndLevelNumbersInOrder) {
    resetEditorLevel();
    editorLevel().grid(0, 0) = 30;
    editorLevel().grid(33, 29) = -8;
    editorLevel().grid(1, 5) = 99;
    editorLevel().grid(2, 5) = -6;
    editorLevel().grid(34, 3) = 77;  // column 34 and row 30 are not stored
    editorLevel().grid(5, 30) = 77;
    editorLevel().levelNumbers[1] = 3;
    editorLevel().levelNumbers[2] = 12;
    editorLevel().levelNumbers[3] = 8;
    editorLevel().levelNumbers[4] = 109;

    const std::string text = mapFileText(editorLevel());
    EXPECT_NE(text.find("\r\n03,12,08,109\r\n30,00,"), std::string::npos);
    EXPECT_NE(text.find("\r\n00,99,-6,00,"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 6), ",00,-8");
    EXPECT_EQ(text.find("77"), std::string::npos);
}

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
        resetEditorLevel();
        editorLevel().secondText = c.text;
        if (!c.line) {
            EXPECT_EQ(raisedCode([] { mapFileText(editorLevel()); }), 5) << c.text;
            continue;
        }
        EXPECT_EQ(mapFileText(editorLevel()).substr(0, 5 + std::string(c.line).size() + 2),
                  std::string("1\r\n\r\n") + c.line + "\r\n")
            << c.text;
    }
}

}  // namespace
}  // namespace tessel::testing
