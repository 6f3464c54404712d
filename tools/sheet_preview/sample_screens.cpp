/*
 * Composes four sample screens from pictures cut out of the sheet. sampleMapScreen draws the
 * toolbar and then the map view; the other three start from its page, redraw the palette slots and
 * lay a panel with boxes and text on top. Order matters, because opaque pictures and fills replace
 * what is there while exclusive-or pictures mix with it. The helpers find the sheet through the
 * Sheet pointer, which sampleMapScreen sets, so no picture can be cut before that.
 */
#include "tools/sheet_preview/sample_screens.h"

#include <array>
#include <string>
#include <string_view>

namespace tessel::preview {
namespace {

using B = BankId;
const sheet::SheetPixels* Sheet = nullptr;

Picture pic(B bank, int slot) { return cut(*Sheet, bank, slot); }

// Slots 0..9 are the digits and 10..35 the capitals, so 'C' gives 12. Characters without a case,
// such as lower-case letters, get slot 50. The argument is unsigned so that code 179 cannot arrive
// as a negative number.
int glyphFor(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return 10 + (c - 'A');
    switch (c) {
        case '#': return 36; case '.': return 37; case ':': return 38; case '\'': return 39;
        case '/': return 40; case '?': return 41; case '(': return 42; case ')': return 43;
        case ',': return 44; case '-': return 45; case ';': return 46; case 64: return 47;
        case '\\': return 48; case ' ': return 49; case '*': return 51; case 179: return 52;
        default: return 50;
    }
}

// The first glyph stands 8 pixels right of x, as in the editor.
void text(MockPage& page, int x, int y, std::string_view s) {
    // Glyphs are opaque and replace what is below them. With x = 124, the seven of "OPTIONS" stand
    // at 132, 140 and on to 180.
    for (std::size_t i = 0; i < s.size(); ++i)
        page.put(x + 8 * static_cast<int>(i + 1), y, pic(B::Glyph, glyphFor(static_cast<unsigned char>(s[i]))), false);
}

// Takes both corners in cells of 8 pixels, so 12, 6 is pixel 96, 48. The distances between them
// must be whole numbers, or the exact comparisons miss the right and bottom edges.
void panel(MockPage& page, double x1, double y1, double x2, double y2) {
    for (double cy = y1; cy <= y2; ++cy)
        for (double cx = x1; cx <= x2; ++cx) {
            int slot = 8;
            if (cx == x1 && cy == y1) slot = 2;
            else if (cx == x2 && cy == y1) slot = 3;
            else if (cx == x1 && cy == y2) slot = 0;
            else if (cx == x2 && cy == y2) slot = 1;
            else if (cx == x1) slot = 4;
            else if (cx == x2) slot = 5;
            else if (cy == y1) slot = 6;
            else if (cy == y2) slot = 7;
            page.put(static_cast<int>(8 * cx), static_cast<int>(8 * cy), pic(B::Frame, slot), false);
        }
}

// Serves to highlight a box: capture it before its text is drawn, then put it back with exclusive
// or. Pixels that still equal the capture turn to 0, and the lettering stands out.
Picture capture(const MockPage& page, int x1, int y1, int x2, int y2) {
    Picture p{x2 - x1 + 1, y2 - y1 + 1, {}};
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) p.pixels.push_back(static_cast<std::uint8_t>(page.get(x, y)));
    return p;
}

void toolbar(MockPage& page) {
    page.fill(0, 0, 319, 199, 0);
    // The boxes share their left edge and grow by 17, so their right edges at 24, 41 and on to 313
    // divide the bar into 18 slots. Slot s covers x from 17 * s + 8 to 17 * s + 23.
    for (int i = 0; i <= 18; ++i) page.box(7, 7, 17 * i + 7, 24, 8);
    // The flood has to come before the icon, as it stops at attribute 8 alone and would run over
    // the picture.
    page.floodFill(29, 12, 7, 8);
    page.floodFill(199, 12, 7, 8);
    page.put(29, 12, pic(B::ButtonIcon, 1), true);
    page.put(199, 12, pic(B::ButtonIcon, 0), true);
    page.floodFill(301, 12, 7, 8);
    page.put(301, 12, pic(B::ButtonIcon, 3), true);
    page.put(235, 16, pic(B::Item, 0), true);
    page.put(252, 15, pic(B::Toolbar, 0), true);
    text(page, 205, 8, "12");
    text(page, 204, 16, "*&");
    // Wipes the divider at x = 279, which joins slots 15 and 16 into one field.
    page.fill(263, 8, 295, 23, 0);
    page.put(285, 16, pic(B::Marker, 4), true);
    page.put(270, 16, pic(B::Marker, 5), true);
    page.put(280, 16, pic(B::Marker, 6), true);
    page.put(282, 16, pic(B::Marker, 7), true);
    page.put(284, 16, pic(B::Marker, 8), true);
    text(page, 256, 8, "499");
    // The clear tool's checkered fill of colours 0, 7 and 15.
    for (int y = 8; y <= 23; ++y)
        for (int x = 8; x <= 23; ++x) {
            // On row 8, x = 8 and 10 get 7, x = 12 and 14 get 15, and odd x get 0; row 9 is the
            // same, one pixel further right.
            const int bit = y % 2 == 0 ? (x % 2 == 0) : (x % 2 == 1);
            const int high = y % 2 == 0 ? (x % 8 == 4 || x % 8 == 6) : (x % 8 == 5 || x % 8 == 7);
            page.set(x, y, bit ? (high ? 15 : 7) : 0);
        }
    text(page, 222, 8, "3");
    text(page, 239, 8, "20");
    for (int p = 3; p <= 11; ++p) page.put(17 * p - 9, 8, pic(B::Tile, p), true);
    // Starts outside the boxes and so also floods the area below the bar, where mapView then
    // blanks its own rectangle.
    page.floodFill(0, 0, 3, 8);
    page.put(17 * 2 + 8, 8, pic(B::Selection, 0), true);
}

// The palette slots 2..10 as the toolbar shows them after scrolling.
void palette(MockPage& page, int pieceScroll) {
    for (int slot = 2; slot <= 10; ++slot) {
        // Pieces form a ring from 3 to 72. Scroll 0 puts 3..11 in the slots; scroll -8 gives slot
        // 2 the piece -5, which wraps to 65, the first marker.
        int piece = pieceScroll + slot + 1;
        if (piece < 3) piece += 70;
        if (piece > 72) piece -= 70;
        const int x = 17 * slot + 8;
        // Removes the tile and selection frame left by toolbar, so that exclusive-or pictures
        // start from 0.
        page.fill(x, 8, x + 15, 23, 0);
        if (piece <= 64) page.put(x, 8, pic(B::Tile, piece), false);
        else if (piece <= 68) page.put(x, 8, pic(B::Marker, piece - 65), false);
        else if (piece == 69) page.put(x, 8, pic(B::Item, 1), false);
        else if (piece == 70) {
            page.put(x + 6, 16, pic(B::Item, 0), true);
            page.put(x - 4, 5, pic(B::Tile, 4), true);
        } else page.put(x + piece - 70, 9, pic(B::PaletteExtra, piece - 71), true);
    }
}

// Sample map, one character a cell: walls of the three styles join their
// own kind ('a' brick, 'b' stone, 'c' metal); 't' and 'T' are the two halves
// of the tree, 'h' and 'H' those of the house; other characters are pieces
// and markers (see cellCode). Row 10 is the row just below the view.
constexpr std::array<std::string_view, 11> SampleMap = {
    "aaaaaaaa..bbbbbbbb",
    "a.3..k.a..b..9...b",
    "a.4.56.aaab.bbb..b",
    "a.78MQ1a..b.b.b.cc",
    "a..xyaaa..bbb.b.c.",
    "a..*..a..K..b.b.cc",
    "aaa.a.a.cccccccccc",
    "..a.aaa.c...c.....",
    "a.a.....c.tTc.hHcc",
    "a.a.SRLEzcccc.cccc",
    "..a............tT.",
};
// Indexed by cellCode's neighbour mask; mask 15 has codes of its own. The values are 11..25 in
// mixed order, so the style offsets 0, 15 and 30 lead to 11..25, 26..40 and 41..55.
constexpr std::array<int, 15> MaskCode = {25, 15, 18, 19, 17, 14, 12, 23, 16, 13, 21, 22, 20, 24, 11};

int wallStyleOf(char c) { return c == 'a' ? 0 : c == 'b' ? 15 : c == 'c' ? 30 : -1; }

int cellCode(int col, int row) {
    if (row < 0 || row >= static_cast<int>(SampleMap.size()) || col < 0 || col >= 18) return 0;
    const char c = SampleMap[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    const int s = wallStyleOf(c);
    if (s >= 0) {
        auto same = [&](int dc, int dr) {
            const int r = row + dr, k = col + dc;
            return r >= 0 && r < static_cast<int>(SampleMap.size()) && k >= 0 && k < 18 &&
                   wallStyleOf(SampleMap[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]) == s;
        };
        // The brick at column 0, row 0 has its own kind below (2) and to the right (8): mask 10,
        // MaskCode[10] = 21.
        const int mask = (same(0, -1) ? 1 : 0) | (same(0, 1) ? 2 : 0) | (same(-1, 0) ? 4 : 0) | (same(1, 0) ? 8 : 0);
        return mask == 15 ? 62 + s / 15 : s + MaskCode[static_cast<std::size_t>(mask)];
    }
    switch (c) {
        case '3': return 3; case '4': return 4; case '5': return 5; case '6': return 6; case '7': return 7;
        case '8': return 8; case '9': return 9; case 'x': return 10; case 'y': return 56; case 'z': return 57;
        case 'S': return -1; case 'R': return -2; case 'L': return -4; case 'E': return -3;  // marker A
        case 'k': return 2; case 'K': return -8;                                            // marker B
        case '*': return 61; case 'M': return 58; case 'Q': return 59; case '1': return 60;
        case 't': return 99; case 'T': return -6;   // the tree
        case 'h': return -5; case 'H': return 98;   // the house
        default: return 0;
    }
}

// The upper half of a tall piece starts 15 pixels above its cell. mapView omits it in row 0, where
// it would reach the toolbar (28 - 15 = 13), and draws nothing else for row 10, whose cell starts
// at y = 198, past the last grid line.
void drawCell(MockPage& page, int vc, int vr, int code, bool upper, bool lower) {
    const int x0 = 8 + 17 * vc, y0 = 28 + 17 * vr;
    auto tall = [&](int up, int low) {
        if (upper) page.put(x0, y0 - 15, pic(B::Tall, up), true);
        if (lower) page.put(x0, y0, pic(B::Tall, low), false);
    };
    if (code == -5) return tall(0, 2);
    if (code == 98) return tall(1, 3);
    if (code == 99) return tall(4, 6);
    if (code == -6) return tall(5, 7);
    if (!lower) return;
    if (code == 2) return page.put(x0, y0, pic(B::Item, 1), true);
    if (code == -8) {
        page.put(x0 + 6, y0 + 8, pic(B::Item, 0), true);
        return page.put(x0 - 4, y0 - 3, pic(B::Tile, 4), true);
    }
    if (code >= -4 && code <= -1) {
        const int slot = code == -1 ? 0 : code == -3 ? 1 : code == -4 ? 2 : 3;
        return page.put(x0, y0, pic(B::Marker, slot), true);
    }
    if (code >= 3 && code <= 64) page.put(x0, y0, pic(B::Tile, code), true);
}

void mapView(MockPage& page) {
    page.fill(6, 26, 314, 198, 0);
    for (int k = 0; k <= 18; ++k) page.line(7 + 17 * k, 27, 7 + 17 * k, 197, 7, 0xAAAA);
    for (int j = 0; j <= 10; ++j) page.line(7, 27 + 17 * j, 314, 27 + 17 * j, 7, 0xAAAA);
    // Same start and style as the grid line, so this recolours exactly the dots already drawn.
    page.line(7, 27, 7, 197, 4, 0xAAAA);       // the seam left of map column 0
    page.line(7, 27 + 17 * 4, 313, 27 + 17 * 4, 4, 0xAAAA);  // top of the inner rows
    for (int vc = 0; vc < 18; ++vc) {
        // Rows go downwards, so the cell above is finished before a tall piece mixes its upper
        // half into it.
        for (int vr = 0; vr < 10; ++vr) drawCell(page, vc, vr, cellCode(vc, vr), vr > 0, true);
        drawCell(page, vc, 10, cellCode(vc, 10), true, false);
    }
}

}  // namespace

MockPage sampleMapScreen(const sheet::SheetPixels& sheet) {
    Sheet = &sheet;
    MockPage page;
    toolbar(page);
    mapView(page);
    return page;
}

MockPage sampleMenuScreen(const sheet::SheetPixels& sheet) {
    MockPage page = sampleMapScreen(sheet);
    palette(page, 50);
    page.put(17 * 17 + 8, 8, pic(B::ButtonDown, 0), true);  // the menu button, pressed
    page.put(263, 8, pic(B::ButtonDown, 0), true);          // and the level-number field
    page.put(280, 8, pic(B::ButtonDown, 0), true);
    panel(page, 12, 6, 27, 21);
    page.box(201, 51, 218, 68, 8);
    page.put(207, 56, pic(B::ButtonIcon, 2), true);
    for (int i = 0; i <= 5; ++i) page.box(101, 17 * i + 70, 218, 17 * i + 87, 8);
    // Taken before the texts are drawn; the entry boxes are equal in size, so it fits the third
    // one too.
    const Picture bar = capture(page, 101, 70, 218, 87);
    // The texts are centred by x = 152 - 4 * length: 7 characters give 124, 11 give 108.
    text(page, 124, 55, "OPTIONS");
    text(page, 124, 75, "NEW MAP");
    text(page, 120, 92, "OPEN MAP");
    text(page, 120, 109, "SAVE MAP");
    text(page, 112, 126, "FIRST TEXT");
    text(page, 108, 143, "SECOND TEXT");
    text(page, 108, 160, "EXIT EDITOR");
    page.put(101, 17 * 2 + 70, bar, true);  // "SAVE MAP" highlighted
    page.put(202, 52, pic(B::ButtonDown, 0), true);  // the close box, pressed
    return page;
}

MockPage sampleMessageScreen(const sheet::SheetPixels& sheet) {
    MockPage page = sampleMapScreen(sheet);
    // Scroll -8 shows the wrapped end of the ring, pieces 65..72, followed by piece 3.
    palette(page, -8);
    // The message box of a 48-character message, its button pressed.
    panel(page, 7, 11, 33, 18);
    page.box(117, 127, 204, 144, 8);
    const Picture button = capture(page, 117, 127, 204, 144);
    text(page, 129, 132, "ACCEPT");
    text(page, 60, 104, "ABCDEFGHIJKLMNOPQRSTUVWX");
    text(page, 60, 113, "YZ0123456789#.:'/?(),-;@");
    page.put(117, 127, button, true);
    return page;
}

MockPage sampleEntryScreen(const sheet::SheetPixels& sheet) {
    MockPage page = sampleMapScreen(sheet);
    palette(page, 8);
    page.put(8, 8, pic(B::ButtonDown, 0), true);             // the clear tool chosen
    page.put(17 * 11 + 8, 8, pic(B::ButtonDown, 0), true);   // scroll on, pressed
    panel(page, 7, 10, 32, 16);
    page.box(71, 111, 158, 128, 8);
    page.box(161, 111, 248, 128, 8);
    const Picture button = capture(page, 161, 111, 248, 128);
    text(page, 83, 116, "ACCEPT");
    text(page, 173, 116, "CANCEL");
    text(page, 64, 96, "SAVE FILE:\xB3");
    text(page, 64, 86, "C:\\MAPS\\*.MAP & more");
    // Drawn after "SAVE FILE:", because its first glyph, at x = 151, goes over the mark at 152
    // that ends that text.
    text(page, 143, 96, "LEVEL01.MAP\xB3 ");
    page.put(161, 111, button, true);  // "CANCEL" pressed
    return page;
}

}  // namespace tessel::preview
