// The clipboard's form of a block: the map file's rows, back and forth, and
// text that is no block refused.
#include <gtest/gtest.h>

#include <string>

#include "mapfile/block_text.h"

namespace tessel::testing {
namespace {

TEST(BlockText, RoundTripsInTheMapFilesRowForm) {
    const LevelBlock block{3, 2, {0, 5, -8, 99, -6, 499}};
    const std::string text = blockText(block);
    EXPECT_EQ(text, "00,05,-8\n99,-6,499\n");
    EXPECT_EQ(blockFromText(text), block);
    EXPECT_EQ(blockFromText("00, 05 ,-8\r\n99,-6,499"), block) << "CR LF, blanks and no last line end";
}

TEST(BlockText, RefusesTextThatIsNoBlock) {
    const std::string wide = [] {
        std::string s = "1";
        for (int i = 0; i < 32; ++i) s += ",1";
        return s;
    }();
    const std::string tall = [] {
        std::string s;
        for (int i = 0; i < 31; ++i) s += "1\n";
        return s;
    }();
    for (const std::string text : {"", "\n", "hello", "1,2\n3", "1,,2", "1,2,", "1;2", "40000", "0x10", "1\n\n2", "1 2",
                                   wide.c_str(), tall.c_str()})
        EXPECT_EQ(blockFromText(text), std::nullopt) << text;
}

}  // namespace
}  // namespace tessel::testing
