/*
 * Turns piece numbers and cell codes into names. Wall names are worked out from a style and a set
 * of arms; the others come from a switch. cellName translates marker codes into piece numbers,
 * names the halves of double pieces itself and passes shared codes to pieceName. Unknown numbers
 * come back as text holding the number.
 */
#include "map/piece_names.h"

#include <array>
#include <cstddef>

namespace tessel {

namespace {

// The fifteen pieces s+11 .. s+25 of a wall style, by their arms (1 up,
// 2 down, 4 left, 8 right); the cross 62 + s/15 joins all four.
constexpr std::array<int, 15> WallArmsByOffset = {14, 6, 9, 5, 1, 8, 4, 2, 3, 12, 10, 11, 7, 13, 0};

// The arms are counted first so that the last one can be joined with AND: arms 7 gives "UP, DOWN
// AND LEFT". A single arm gets no separator.
std::string armsText(int arms) {
    static constexpr const char* Ways[] = {"UP", "DOWN", "LEFT", "RIGHT"};
    std::string text;
    int left = 0;
    for (int bit = 0; bit < 4; ++bit) left += (arms >> bit) & 1;
    for (int bit = 0; bit < 4; ++bit) {
        if (((arms >> bit) & 1) == 0) continue;
        if (!text.empty()) text += left == 1 ? " AND " : ", ";
        text += Ways[bit];
        --left;
    }
    return text;
}

std::string wallName(int style, int arms) {
    const std::string wall = "WALL " + std::to_string(style);
    // No arms would leave nothing after JOINS, so this case is settled before armsText is called.
    if (arms == 0) return wall + ", ALONE";
    if (arms == 15) return wall + ", CROSS";
    return wall + ", JOINS " + armsText(arms);
}

}  // namespace

std::string pieceName(int piece) {
    switch (piece) {
        case 0: return "EMPTY";
        case 3: return "CRAWLER";
        case 4: return "KEEPER";
        case 5: return "SIGN, RIGHT ARROW";
        case 6: return "SIGN, LEFT ARROW";
        case 7: return "SIGN, CROSS";
        case 8: return "SIGN, THREE BARS";
        case 9: return "POOL OF WATER";
        case 10: return "CRATE";
        case 56: return "GEM";
        case 57: return "DOOR";
        case 58: return "BUSH";
        case 59: return "BOULDER";
        case 60: return "SPIKES";
        case 61: return "STAR";
        case 65: return "MARKER A FACING UP";
        case 66: return "MARKER A FACING DOWN";
        case 67: return "MARKER A FACING LEFT";
        case 68: return "MARKER A FACING RIGHT";
        case 69: return "MARKER B, BIG CHEST";
        case 70: return "MARKER B, KEEPER WITH CHEST";
        case 71: return "TREE, TWO CELLS";
        case 72: return "HOUSE, TWO CELLS";
        default: break;
    }
    if (piece >= 11 && piece <= 55) {
        // Each style fills fifteen numbers in the same arm order. Piece 30 is 19 past the first,
        // so style 2, offset 4, arms 1: "WALL 2, JOINS UP".
        const int offset = (piece - 11) % 15;
        return wallName((piece - 11) / 15 + 1, WallArmsByOffset[static_cast<std::size_t>(offset)]);
    }
    // The crosses lie outside the runs of fifteen, one per style: 63 is the cross of style 2.
    if (piece >= 62 && piece <= 64) return wallName(piece - 61, 15);
    return "PIECE " + std::to_string(piece);
}

std::string cellName(int code) {
    switch (code) {
        case -1: return pieceName(65);
        case -3: return pieceName(66);
        case -4: return pieceName(67);
        case -2: return pieceName(68);
        case 2: return pieceName(69);
        case -8: return pieceName(70);
        case 99: return "TREE, LEFT HALF";
        case -6: return "TREE, RIGHT HALF";
        case -5: return "HOUSE, LEFT HALF";
        case 98: return "HOUSE, RIGHT HALF";
        default: break;
    }
    // Only these codes mean the same as piece numbers. Code 65 must not pass through, since piece
    // 65 is a marker; it becomes "CODE 65".
    if (code == 0 || (code >= 3 && code <= 64)) return pieceName(code);
    return "CODE " + std::to_string(code);
}

}  // namespace tessel
