/*
 * Turns two readable descriptions of mouse cursors into the 64-byte form that the header defines.
 * The editor's shapes are written as hexadecimal words and go through shapeFromHex; the arrow is
 * drawn as characters and goes through shapeFromPicture. Both build their strings with appendWord,
 * so the byte order is decided in one place. Nothing is kept between calls: each call builds its
 * strings afresh from the constant tables.
 */
#include "platform/cursor_shapes.h"

#include <cstddef>
#include <string_view>

namespace tessel {

namespace {

// The nine shapes as 16 screen-mask words then 16 cursor-mask words, bit 15
// the leftmost pixel: 0 crosshair, 1..4 up, down, left, right, 5..8 up-left,
// down-left, up-right, down-right.
constexpr std::array<std::string_view, 9> shapeTable = {
    "FEFF FC7F FC7F FC7F FC7F FC7F 8283 0101 8283 FCFF FC7F FC7F FC7F FC7F FEFF FFFF "
    "0000 0100 0100 0100 0100 0100 0000 7C7C 0000 0100 0100 0100 0100 0100 0000 0000",
    "FBFF F1FF E0FF C07F 803F 001F E0FF E0FF E0FF E0FF E0FF FFFF FFFF FFFF FFFF FFFF "
    "0400 0A00 1100 2080 4040 F1E0 1100 1100 1100 1100 1F00 0000 0000 0000 0000 0000",
    "FFFF FFFF FFFF FFFF FFFF E0FF E0FF E0FF E0FF E0FF 001F 803F C07F E0FF F1FF FBFF "
    "0000 0000 0000 0000 0000 1F00 1100 1100 1100 1100 F1E0 4040 2080 1100 0A00 0400",
    "FBFF F3FF E3FF C01F 801F 001F 801F C01F E3FF F3FF FBFF FFFF FFFF FFFF FFFF FFFF "
    "0400 0C00 1400 27E0 4020 8020 4020 27E0 1400 0C00 0400 0000 0000 0000 0000 0000",
    "FFDF FFCF FFC7 F803 F801 F800 F801 F803 FFC7 FFCF FFDF FFFF FFFF FFFF FFFF FFFF "
    "0020 0030 0028 07E4 0402 0401 0402 07E4 0028 0030 0020 0000 0000 0000 0000 0000",
    "00FF 01FF 03FF 01FF 00FF 207F 703F F87F FCFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF "
    "FF00 8200 8400 8200 A100 D080 8840 0480 0300 0000 0000 0000 0000 0000 0000 0000",
    "FFFF FFFF FFFF FFFF FFFF FFFF FFFF FCFF F87F 703F 207F 00FF 01FF 03FF 01FF 00FF "
    "0000 0000 0000 0000 0000 0000 0000 0300 0480 8840 D080 A100 8200 8400 8200 FF00",
    "FF00 FF80 FFC0 FF80 FF00 FE04 FC0E FE1F FF3F FFFF FFFF FFFF FFFF FFFF FFFF FFFF "
    "00FF 0041 0021 0041 0085 010B 0211 0120 00C0 0000 0000 0000 0000 0000 0000 0000",
    "FFFF FFFF FFFF FFFF FFFF FFFF FFFF FF3F FE1F FC0E FE04 FF00 FF80 FFC0 FF80 FF00 "
    "0000 0000 0000 0000 0000 0000 0000 00C0 0120 0211 010B 0085 0041 0021 0041 00FF",
};

// The driver's own arrow, shown after a reset: '.' leaves the screen as it is,
// 'o' is attribute 0 (the outline), '#' attribute 15 (the body).
constexpr std::array<std::string_view, 16> arrowPicture = {
    "oo..............", "o#o.............", "o##o............", "o###o...........",
    "o####o..........", "o#####o.........", "o######o........", "o#######o.......",
    "o########o......", "o#####oooo......", "o##o##o.........", "o#o.o##o........",
    "oo..o##o........", "o....o##o.......", ".....o##o.......", "......oo........",
};

// Gives -1 for a character that is no hexadecimal digit, which shapeFromHex takes as a separator.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A shape is binary and may hold zero bytes, so its length has to come from size(), not from a
// terminating zero.
void appendWord(std::string& shape, unsigned word) {
    shape.push_back(static_cast<char>(word & 0xFF));  // low byte first
    shape.push_back(static_cast<char>((word >> 8) & 0xFF));
}

// Collects four digits to a word and skips other characters, so the spaces only serve the reader.
// "FEFF" becomes 0xFEFF and is stored as the bytes FF FE. A table entry of 32 words gives 64
// bytes; a last group of fewer than four digits would be dropped.
std::string shapeFromHex(std::string_view text) {
    std::string shape;
    unsigned word = 0;
    int digits = 0;
    for (char c : text) {
        int d = hexDigit(c);
        if (d < 0) continue;
        word = word * 16 + static_cast<unsigned>(d);
        if (++digits == 4) {
            appendWord(shape, word);
            word = 0;
            digits = 0;
        }
    }
    return shape;
}

// Each row must have at least 16 characters, as the columns are indexed unchecked. An 'o' sets
// neither mask's bit. The row "o#o............." therefore gives the screen word 0x1FFF and the
// cursor word 0x4000.
std::string shapeFromPicture(const std::array<std::string_view, 16>& picture) {
    std::string screen, cursor;
    for (std::string_view row : picture) {
        unsigned screenWord = 0, cursorWord = 0;
        for (int c = 0; c < 16; ++c) {
            unsigned bit = 0x8000u >> c;
            if (row[static_cast<std::size_t>(c)] == '.') screenWord |= bit;
            if (row[static_cast<std::size_t>(c)] == '#') cursorWord |= bit;
        }
        appendWord(screen, screenWord);
        appendWord(cursor, cursorWord);
    }
    // The masks are gathered separately because the form wants all the screen words before the
    // first cursor word.
    return screen + cursor;
}

}  // namespace

CursorShapes editorCursorShapes() {
    CursorShapes shapes;
    for (std::size_t i = 0; i < shapeTable.size(); ++i) shapes[i] = shapeFromHex(shapeTable[i]);
    return shapes;
}

std::string standardArrowBytes() { return shapeFromPicture(arrowPicture); }

}  // namespace tessel
