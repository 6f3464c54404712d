// The one table of piece names: every piece has its own name, in the
// editor's font and short enough for the status line; the walls are named
// by the arms they really have; the manual lists the same table.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "edit/wall_pieces.h"
#include "map/piece_names.h"
#include "ui/text.h"

namespace tessel {
namespace {

TEST(PieceNames, EveryPieceHasItsOwnShortNameInTheFont) {
    std::set<std::string> seen;
    for (int piece = FirstPiece; piece <= LastPiece; ++piece) {
        const std::string name = pieceName(piece);
        // insert gives false in second when the name is already in the set, so a duplicate is
        // reported at the later of the two pieces.
        EXPECT_TRUE(seen.insert(name).second) << name << " twice";
        EXPECT_LE(static_cast<int>(name.size()), PieceNameMost) << name;
        // A name that contains "PIECE " counts as missing, so no entry in the table may use that
        // text.
        EXPECT_EQ(name.find("PIECE "), std::string::npos) << piece << " has no name";
        for (const char c : name) EXPECT_TRUE(hasOwnGlyph(static_cast<unsigned char>(c))) << name;
    }
}

TEST(PieceNames, WallsAreNamedByTheirArms) {
    const struct {
        // A sum of bits: 1 up, 2 down, 4 left, 8 right. So 6 is 2 + 4, down and left, and 13 is 1
        // + 4 + 8, up, left and right.
        int arms;
        const char* text;
    } cases[] = {{0, ", ALONE"}, {6, ", JOINS DOWN AND LEFT"}, {13, ", JOINS UP, LEFT AND RIGHT"}, {15, ", CROSS"}};
    for (const int style : {0, 15, 30})
        for (const auto& c : cases)
            EXPECT_EQ(pieceName(wallPiece(style, c.arms)), "WALL " + std::to_string(wallStyleNumber(style)) + c.text);
    // Every wall piece's name says exactly the arms joinMask gives it.
    for (const int style : {0, 15, 30})
        for (int arms = 0; arms < 16; ++arms) {
            const std::string name = pieceName(wallPiece(style, arms));
            const struct {
                int bit;
                const char* way;
            } ways[] = {{1, "UP"}, {2, "DOWN"}, {4, "LEFT"}, {8, "RIGHT"}};
            // All four arms are named CROSS, without the way words, so the check below would fail
            // for 15. Arms 0 stays in: its name must hold none of the four words.
            if (arms == 15) continue;
            for (const auto& w : ways) EXPECT_EQ(name.find(w.way) != std::string::npos, (arms & w.bit) != 0) << name;
        }
}

TEST(PieceNames, MapCellsAreNamedAsThePiecesThatWroteThem) {
    // The last three codes get no piece name and come back as CODE and the number, sign included.
    const struct {
        int code;
        const char* name;
    } cases[] = {{0, "EMPTY"},
                 {-1, "MARKER A FACING UP"},
                 {-2, "MARKER A FACING RIGHT"},
                 {-3, "MARKER A FACING DOWN"},
                 {-4, "MARKER A FACING LEFT"},
                 {2, "MARKER B, BIG CHEST"},
                 {-8, "MARKER B, KEEPER WITH CHEST"},
                 {99, "TREE, LEFT HALF"},
                 {-6, "TREE, RIGHT HALF"},
                 {-5, "HOUSE, LEFT HALF"},
                 {98, "HOUSE, RIGHT HALF"},
                 {30, "WALL 2, JOINS UP"},
                 {1, "CODE 1"},
                 {65, "CODE 65"},
                 {-7, "CODE -7"}};
    for (const auto& c : cases) EXPECT_EQ(cellName(c.code), c.name) << c.code;
}

TEST(PieceNames, TheManualListsTheSameTable) {
    std::ifstream in(std::string(TESSEL_SOURCE_DIR) + "/packaging/man/tessel.1.in");
    // A missing page ends the test here; otherwise every piece would be reported as missing from
    // an empty text.
    ASSERT_TRUE(in) << "the manual page";
    std::stringstream text;
    text << in.rdbuf();
    const std::string manual = text.str();
    for (int piece = FirstPiece; piece <= LastPiece; ++piece) {
        // The number must stand first on its line, after blanks at most, and the name must end it.
        // So piece 5 is not found in the line of piece 15, nor a name inside a longer one.
        const std::regex line("(^|\\n) *" + std::to_string(piece) + "  " + pieceName(piece) + "\\n");
        EXPECT_TRUE(std::regex_search(manual, line)) << piece << " " << pieceName(piece);
    }
}

}  // namespace
}  // namespace tessel
