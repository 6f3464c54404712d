/*
 * Builds, at compile time, one table of every picture's rectangle, each tagged with its bank and
 * its slot in that bank. A lambda fills the array through a running index, so the order of the add
 * calls is the order of the table. Coordinates are sheet pixels with both corners included, which
 * is why width and height add one. Some rectangles overlap on purpose of sharing pixels, so a
 * change to the sheet can show in two banks.
 */
#pragma once
// Where each picture sits on the picture sheet (inclusive corners). Shared by
// the capture at start-up and by the tool that builds the sheet, so the two
// can never disagree.
#include <array>
#include <string_view>

namespace tessel {

enum class BankId { Tile, Tall, PaletteExtra, Frame, ButtonIcon, ButtonDown, Selection, Glyph, Item, Toolbar, Marker };

// One picture: x1, y1 is its top left pixel and x2, y2 its bottom right, both inside. Tile 4 runs
// from 86 to 95 and from 124 to 137, so it is 10 wide and 14 high.
struct SheetRect {
    BankId bank;
    int slot;
    int x1, y1, x2, y2;
    int width() const { return x2 - x1 + 1; }
    int height() const { return y2 - y1 + 1; }
};

std::string_view bankName(BankId bank);  // "tileImages", ...

// In capture order: the banks in table order, slot by slot (glyph 36 between 23 and 24).
inline constexpr auto SheetLayout = [] {
    // One term for each bank, in enum order, 153 in all. Keep them in step with the calls below:
    // one call too many fails to compile, but one too few leaves a zeroed record at the end, which
    // reads as Tile slot 0.
    std::array<SheetRect, 62 + 8 + 2 + 9 + 4 + 1 + 1 + 53 + 2 + 2 + 9> r{};
    int n = 0;
    auto add = [&](BankId b, int s, int x1, int y1, int x2, int y2) { r[n++] = {b, s, x1, y1, x2, y2}; };
    using B = BankId;
    // clang-format off
    add(B::Tile, 3, 68, 92, 83, 107);   add(B::Tile, 4, 86, 124, 95, 137);
    add(B::Tile, 5, 52, 109, 65, 121);  add(B::Tile, 6, 69, 109, 81, 121);
    add(B::Tile, 7, 86, 109, 99, 121);  add(B::Tile, 8, 103, 109, 116, 121);
    add(B::Tile, 9, 86, 58, 101, 71);   add(B::Tile, 10, 69, 75, 84, 90);
    add(B::Tile, 11, 35, 75, 50, 90);   add(B::Tile, 12, 52, 92, 67, 107);
    add(B::Tile, 13, 1, 109, 16, 122);  add(B::Tile, 14, 18, 109, 33, 122);
    add(B::Tile, 15, 1, 58, 16, 71);    add(B::Tile, 16, 18, 58, 33, 71);
    add(B::Tile, 17, 35, 58, 50, 71);   add(B::Tile, 18, 52, 58, 67, 73);
    add(B::Tile, 19, 1, 75, 16, 90);    add(B::Tile, 20, 18, 75, 33, 90);
    add(B::Tile, 21, 52, 75, 67, 90);   add(B::Tile, 22, 1, 92, 16, 107);
    add(B::Tile, 23, 18, 92, 33, 107);  add(B::Tile, 24, 35, 92, 50, 105);
    add(B::Tile, 25, 35, 109, 48, 122); add(B::Tile, 26, 230, 18, 245, 33);
    add(B::Tile, 27, 247, 35, 262, 50); add(B::Tile, 28, 196, 52, 211, 65);
    add(B::Tile, 29, 213, 52, 228, 65); add(B::Tile, 30, 196, 1, 211, 14);
    add(B::Tile, 31, 213, 1, 228, 14);  add(B::Tile, 32, 230, 1, 245, 14);
    add(B::Tile, 33, 247, 1, 262, 16);  add(B::Tile, 34, 196, 18, 211, 33);
    add(B::Tile, 35, 213, 18, 228, 33); add(B::Tile, 36, 247, 18, 262, 33);
    add(B::Tile, 37, 196, 35, 211, 50); add(B::Tile, 38, 213, 35, 228, 50);
    add(B::Tile, 39, 230, 35, 245, 48); add(B::Tile, 40, 230, 52, 243, 65);
    add(B::Tile, 41, 230, 84, 245, 99); add(B::Tile, 42, 247, 101, 262, 116);
    add(B::Tile, 43, 196, 118, 211, 131); add(B::Tile, 44, 213, 118, 228, 131);
    add(B::Tile, 45, 196, 67, 211, 80); add(B::Tile, 46, 213, 67, 228, 80);
    add(B::Tile, 47, 230, 67, 245, 80); add(B::Tile, 48, 247, 67, 262, 82);
    add(B::Tile, 49, 196, 84, 211, 99); add(B::Tile, 50, 213, 84, 228, 99);
    add(B::Tile, 51, 247, 84, 262, 99); add(B::Tile, 52, 196, 101, 211, 116);
    add(B::Tile, 53, 213, 101, 228, 116); add(B::Tile, 54, 230, 101, 245, 114);
    add(B::Tile, 55, 230, 118, 243, 131); add(B::Tile, 56, 103, 58, 118, 73);
    add(B::Tile, 57, 103, 75, 116, 90); add(B::Tile, 58, 86, 92, 101, 105);
    add(B::Tile, 59, 103, 92, 116, 105); add(B::Tile, 60, 69, 58, 84, 71);
    add(B::Tile, 61, 86, 75, 101, 90);  add(B::Tile, 62, 267, 101, 282, 116);
    add(B::Tile, 63, 284, 101, 299, 116); add(B::Tile, 64, 301, 101, 316, 116);
    // Slots 0 to 3 adjoin as two rows of two, 32 by 30 pixels together; slots 4 to 7 do the same
    // at 26 by 30.
    add(B::Tall, 0, 196, 142, 211, 155); add(B::Tall, 1, 212, 142, 227, 155);
    add(B::Tall, 2, 196, 156, 211, 171); add(B::Tall, 3, 212, 156, 227, 171);
    add(B::Tall, 4, 261, 142, 276, 155); add(B::Tall, 5, 277, 142, 286, 155);
    add(B::Tall, 6, 261, 156, 276, 171); add(B::Tall, 7, 277, 156, 286, 171);
    add(B::PaletteExtra, 0, 267, 118, 279, 131); add(B::PaletteExtra, 1, 281, 118, 293, 131);
    // Squares of 8 pixels set 9 apart, so one column stays between them: slot 0 spans 196 to 203,
    // slot 8 spans 268 to 275.
    for (int k = 0; k <= 8; ++k) add(B::Frame, k, 196 + 9 * k, 133, 203 + 9 * k, 140);
    // Each icon lies inside a tile: 0 to 3 are the lower right 7 by 7 pixels of tiles 5 to 8.
    add(B::ButtonIcon, 0, 59, 114, 65, 120);  add(B::ButtonIcon, 1, 75, 114, 81, 120);
    add(B::ButtonIcon, 2, 93, 114, 99, 120);  add(B::ButtonIcon, 3, 110, 114, 116, 120);
    add(B::ButtonDown, 0, 267, 82, 282, 97);
    add(B::Selection, 0, 289, 82, 304, 97);
    // The first ten glyphs are 7 wide on a step of 8; those of the next rows are 8 wide and touch.
    for (int k = 0; k <= 9; ++k) add(B::Glyph, k, 2 + 8 * k, 124, 8 + 8 * k, 131);
    for (int k = 0; k <= 9; ++k) add(B::Glyph, 10 + k, 2 + 8 * k, 133, 9 + 8 * k, 140);
    for (int k = 0; k <= 3; ++k) add(B::Glyph, 20 + k, 2 + 8 * k, 142, 9 + 8 * k, 149);
    // Slot 36 also sits between 23 and 24 on the sheet, at 34 to 41, so slot 24 starts at 42.
    add(B::Glyph, 36, 34, 142, 41, 149);
    for (int k = 0; k <= 4; ++k) add(B::Glyph, 24 + k, 42 + 8 * k, 142, 49 + 8 * k, 149);
    for (int k = 0; k <= 6; ++k) add(B::Glyph, 29 + k, 2 + 8 * k, 151, 9 + 8 * k, 158);
    for (int k = 0; k <= 2; ++k) add(B::Glyph, 37 + k, 58 + 8 * k, 151, 65 + 8 * k, 158);
    for (int k = 0; k <= 9; ++k) add(B::Glyph, 40 + k, 2 + 8 * k, 160, 9 + 8 * k, 167);
    add(B::Glyph, 50, 2, 169, 9, 176); add(B::Glyph, 51, 10, 169, 17, 176);
    add(B::Glyph, 52, 19, 169, 26, 176);
    add(B::Item, 0, 77, 1, 86, 8);     add(B::Item, 1, 116, 2, 131, 17);
    add(B::Toolbar, 0, 120, 153, 129, 161); add(B::Toolbar, 1, 139, 154, 154, 169);
    add(B::Marker, 0, 40, 2, 55, 17);  add(B::Marker, 1, 21, 21, 36, 36);
    add(B::Marker, 2, 2, 40, 17, 55);  add(B::Marker, 3, 21, 40, 36, 55);
    add(B::Marker, 4, 158, 58, 168, 65); add(B::Marker, 5, 39, 1, 47, 8);
    // Slots 5 to 8 cut into the rectangle of slot 0; the last three are strips one pixel wide and
    // 8 high.
    add(B::Marker, 6, 49, 1, 49, 8);   add(B::Marker, 7, 51, 1, 51, 8);
    add(B::Marker, 8, 53, 1, 53, 8);
    // clang-format on
    return r;
}();

}  // namespace tessel
