#pragma once
// Where the things a click reaches stand on the 320 x 200 screen: the boxes
// the drawing code draws (pixels), the bands the loops test the pointer
// against (mouse units: x in half pixels 0..639, y 0..199), and a point in
// the middle of each for the programs and tests that click them. Both come
// from the same numbers, so a box cannot move away from its band.
#include "map/view_origin.h"
#include "platform/mouse_point.h"

namespace tessel {

struct PixelBox {
    int left;
    int top;
    int right;  // inclusive
    int bottom;
};

struct MouseBand {
    int left;
    int top;
    int right;  // inclusive
    int bottom;

    constexpr bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// A box's pixels in mouse units, and the point in its middle.
constexpr MouseBand bandOf(const PixelBox& b) { return {2 * b.left, b.top, 2 * b.right, b.bottom}; }
constexpr MousePoint middleOf(const PixelBox& b) { return {b.left + b.right, (b.top + b.bottom) / 2}; }

// ---- the toolbar strip: 18 slots at a 17-pixel pitch -----------------------

constexpr int ToolbarSlots = 18;
constexpr int SlotPitch = 17;
constexpr int ToolbarTop = 7;  // the strip's outline, pixels
constexpr int ToolbarBottom = 24;

// The slot's left border line, which it shares with the slot before it.
constexpr int slotBorderLeft(int slot) { return SlotPitch * slot + 7; }
constexpr PixelBox slotBox(int slot) {
    return {slotBorderLeft(slot), ToolbarTop, slotBorderLeft(slot + 1) - 1, ToolbarBottom};
}

constexpr MouseBand ToolbarStrip = {bandOf(slotBox(0)).left, ToolbarTop, bandOf(slotBox(ToolbarSlots)).left - 1,
                                    ToolbarBottom};
constexpr int MouseSlotWidth = 2 * SlotPitch;
constexpr MousePoint slotPoint(int slot) { return middleOf(slotBox(slot)); }

// ---- the map view: 18 x 10 cells ------------------------------------------

// A view cell takes the pointer over its square and its grid lines above and
// to the left; the map area ends at y 194, two rows short of the last
// cells' 196, as it always has.
constexpr PixelBox viewCellBox(int viewColumn, int viewRow) {
    return {cellX(viewColumn) - 1, cellY(viewRow) - 1, cellX(viewColumn + 1) - 2, cellY(viewRow + 1) - 2};
}
constexpr MouseBand MapArea = {bandOf(viewCellBox(0, 0)).left, viewCellBox(0, 0).top,
                               bandOf(viewCellBox(ViewColumns, 0)).left - 1, 194};
constexpr int MouseCellHeight = cellY(1) - cellY(0);
constexpr MousePoint viewCellPoint(int viewColumn, int viewRow) { return middleOf(viewCellBox(viewColumn, viewRow)); }

// ---- the menu: six entries and a close box ---------------------------------

constexpr int MenuEntries = 6;
constexpr PixelBox MenuCloseBox = {201, 51, 218, 68};
// Neighbouring entry boxes share their border line.
constexpr PixelBox menuEntryBox(int entry) { return {101, 17 * entry + 70, 218, 17 * entry + 87}; }

constexpr MouseBand MenuCloseBand = bandOf(MenuCloseBox);
// The entries take the pointer in bands one pixel above their boxes: mouse y
// 70..85, 86..102, ..., 154..170.
constexpr int MenuEntryBandOrigin = menuEntryBox(0).top - 1;
constexpr MouseBand MenuEntryBands = {bandOf(menuEntryBox(0)).left, menuEntryBox(0).top, bandOf(menuEntryBox(0)).right,
                                      menuEntryBox(MenuEntries - 1).bottom - 2};
// The entry whose band holds mouse y (a y inside MenuEntryBands).
constexpr int menuEntryAt(int mouseY) { return (mouseY - MenuEntryBandOrigin) / 17; }

constexpr MousePoint MenuClosePoint = middleOf(MenuCloseBox);
constexpr MousePoint menuEntryPoint(int entry) { return middleOf(menuEntryBox(entry)); }

// ---- the text entry dialog's two buttons -----------------------------------

constexpr PixelBox EntryAcceptBox = {71, 111, 158, 128};
constexpr PixelBox EntryCancelBox = {161, 111, 248, 128};

// ---- the message box: rows is the number of text rows beyond the first -----

// "ACCEPT" of a plain box; it takes the pointer one mouse unit beyond its
// box on either side.
constexpr PixelBox boxAcceptBox(int rows) { return {117, 8 * rows + 119, 204, 8 * rows + 136}; }
constexpr MouseBand boxAcceptBand(int rows) {
    return {bandOf(boxAcceptBox(rows)).left - 1, boxAcceptBox(rows).top, bandOf(boxAcceptBox(rows)).right + 1,
            boxAcceptBox(rows).bottom};
}
// The question's "ACCEPT" and "CANCEL", in line with the text entry's.
constexpr PixelBox questionAcceptBox(int rows) { return {71, 8 * rows + 119, 158, 8 * rows + 136}; }
constexpr PixelBox questionCancelBox(int rows) { return {161, 8 * rows + 119, 248, 8 * rows + 136}; }

}  // namespace tessel
