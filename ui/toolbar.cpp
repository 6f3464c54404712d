// The toolbar strip across the top of the screen: drawing it whole, and what
// a click on each of its 18 slots does.
#include "ui/toolbar.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "map/level_facts.h"
#include "map/map_view.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "sheet/image_banks.h"
#include "ui/dialog_pass.h"
#include "ui/level_number_box.h"
#include "ui/screen_positions.h"
#include "ui/text.h"
#include "ui/toolbar_state.h"

namespace tessel {

namespace {

constexpr int FrameColour = 3;
constexpr int BorderColour = 8;
constexpr int ButtonColour = 7;

// Toolbar slots.
constexpr int ClearSlot = 0;
constexpr int ScrollBackSlot = 1;
constexpr int FirstPaletteSlot = 2;
constexpr int LastPaletteSlot = 10;
constexpr int ScrollOnSlot = 11;
constexpr int MenuSlot = 17;

constexpr int slotLeft(int slot) { return slotBorderLeft(slot) + 1; }  // inside left edge

// The checkered fill of the clear tool: colours 0, 7 and 15.
FillPattern clearToolPattern() {
    FillPattern pattern;
    pattern.rows[0] = {170, 170, 170, 10};
    pattern.rows[1] = {85, 85, 85, 5};
    pattern.rowCount = 2;
    return pattern;
}

// Level numbers are 16-bit; a value stepped past the range (only possible
// with numbers taken from a hand-made file) is held at its end.
std::int16_t levelValue(int value) {
    return static_cast<std::int16_t>(
        std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// The palette slot showing the selected piece, or -1 when it is scrolled out
// of sight (or the clear tool is chosen).
int selectionSlot(const ToolbarState& toolbar) {
    if (toolbar.SelectedPiece == -1) return -1;
    const int slot = wrapPiece(toolbar.SelectedPiece - toolbar.PieceScroll + 1) - 1;
    return slot >= FirstPaletteSlot && slot <= LastPaletteSlot ? slot : -1;
}

void putSelectionMark(const ImageBanks& banks, int slot) {
    putBlock(slotLeft(slot), 8, banks.selectionImage, 0, PutMode::Xor);
}
void putClearToolMark(const ImageBanks& banks) { putBlock(8, 8, banks.buttonDownImage, 0, PutMode::Xor); }

// The pieces 11..55 come in three wall styles of 15, and each style has its
// own cross (pieces 62, 63, 64); other pieces leave the style alone.
void updateWallStyle(ToolbarState& toolbar) {
    const int q = toolbar.SelectedPiece;
    if (q >= 61 && q <= 63)
        toolbar.WallStyle = static_cast<std::int16_t>((q - 61) * 15);
    else if (q >= 10 && q <= 54)
        toolbar.WallStyle = static_cast<std::int16_t>((q - 10) / 15 * 15);
}

// What is pressed down for one page copy: nothing, one slot, or the double
// field of slots 15 and 16.
struct Flash {
    enum class What { Nothing, Slot, DoubleField } what = What::Nothing;
    int slot = 0;

    void put(const ImageBanks& banks) const {
        switch (what) {
            case What::Nothing: break;
            case What::Slot: putBlock(slotLeft(slot), 8, banks.buttonDownImage, 0, PutMode::Xor); break;
            case What::DoubleField:
                putBlock(263, 8, banks.buttonDownImage, 0, PutMode::Xor);
                putBlock(280, 8, banks.buttonDownImage, 0, PutMode::Xor);
                break;
        }
    }
};

Flash flashSlot(const ImageBanks& banks, int slot) {
    Flash flash{Flash::What::Slot, slot};
    flash.put(banks);
    return flash;
}

Flash flashDoubleField(const ImageBanks& banks) {
    Flash flash{Flash::What::DoubleField, 15};
    flash.put(banks);
    return flash;
}

// The palette after a scroll; the clicked scroll slot's flash goes on between
// the pieces and the selection mark, which the redraw has wiped.
Flash redrawPalette(const ImageBanks& banks, const ToolbarState& toolbar, int scrollSlot) {
    for (int s = FirstPaletteSlot; s <= LastPaletteSlot; ++s)
        drawPalettePiece(banks, s, wrapPiece(toolbar.PieceScroll + s + 1));
    Flash flash = flashSlot(banks, scrollSlot);
    if (const int slot = selectionSlot(toolbar); slot != -1) putSelectionMark(banks, slot);
    return flash;
}

// Level numbers 2 and 3 share a budget of 20 and stand still while the map
// has no marker-B object.
Flash stepSharedNumberUp(const ImageBanks& banks, Level& level, int number, int slot) {
    const int other = number == 2 ? 3 : 2;
    int value = level.levelNumbers[number] + 1;
    if (value + level.levelNumbers[other] > SharedNumbersMost || level.markerB.column == -1) value = 0;
    level.levelNumbers[number] = levelValue(value);
    rewriteLevelNumber(banks, level, number);
    return flashSlot(banks, slot);
}

Flash stepSharedNumberDown(const ImageBanks& banks, Level& level, int number, int slot) {
    const int other = number == 2 ? 3 : 2;
    if (level.markerB.column > -1) {
        int value = level.levelNumbers[number] - 1;
        if (value < 0) value = SharedNumbersMost - level.levelNumbers[other];
        level.levelNumbers[number] = levelValue(value);
    }
    rewriteLevelNumber(banks, level, number);
    return flashSlot(banks, slot);
}

Flash leftClick(const ImageBanks& banks, ToolbarState& toolbar, Level& level, int slot, int& result) {
    switch (slot) {
        case 15:
        case 16: {
            const int value = level.levelNumbers[4] + LastNumberStep;
            level.levelNumbers[4] = levelValue(value > LastNumberMost ? LastNumberLeast : value);
            rewriteLevelNumber(banks, level, 4);
            return flashDoubleField(banks);
        }
        case 12: {
            const int value = level.levelNumbers[1] + 1;
            level.levelNumbers[1] = levelValue(value > FirstNumberMost ? 0 : value);
            rewriteLevelNumber(banks, level, 1);
            return flashSlot(banks, slot);
        }
        case 13: return stepSharedNumberUp(banks, level, 2, slot);
        case 14: return stepSharedNumberUp(banks, level, 3, slot);
        case MenuSlot: result = 1; return flashSlot(banks, slot);
        case ScrollOnSlot:
            toolbar.PieceScroll = static_cast<std::int16_t>(toolbar.PieceScroll + 1 > 69 ? 0 : toolbar.PieceScroll + 1);
            return redrawPalette(banks, toolbar, slot);
        case ScrollBackSlot:
            toolbar.PieceScroll =
                static_cast<std::int16_t>(toolbar.PieceScroll - 1 < -8 ? 61 : toolbar.PieceScroll - 1);
            return redrawPalette(banks, toolbar, slot);
        case ClearSlot:
            if (toolbar.SelectedPiece != -1) {
                if (const int marked = selectionSlot(toolbar); marked != -1) putSelectionMark(banks, marked);
                putClearToolMark(banks);
                toolbar.SelectedPiece = -1;
            }
            return {};
        default:
            if (slot >= FirstPaletteSlot && slot <= LastPaletteSlot) {
                if (const int marked = selectionSlot(toolbar); marked != -1) putSelectionMark(banks, marked);
                if (toolbar.SelectedPiece == -1) putClearToolMark(banks);
                putSelectionMark(banks, slot);
                toolbar.SelectedPiece = static_cast<std::int16_t>(wrapPiece(toolbar.PieceScroll + slot + 1) - 1);
                updateWallStyle(toolbar);
            }
            return {};
    }
}

// The palette, the selection and the menu button ignore the right button.
Flash rightClick(const ImageBanks& banks, Level& level, int slot) {
    switch (slot) {
        case 15:
        case 16: {
            const int value = level.levelNumbers[4] - LastNumberStep;
            level.levelNumbers[4] = levelValue(value < LastNumberLeast ? LastNumberMost : value);
            rewriteLevelNumber(banks, level, 4);
            return flashDoubleField(banks);
        }
        case 12: {
            const int value = level.levelNumbers[1] - 1;
            level.levelNumbers[1] = levelValue(value < 0 ? FirstNumberMost : value);
            rewriteLevelNumber(banks, level, 1);
            return flashSlot(banks, slot);
        }
        case 13: return stepSharedNumberDown(banks, level, 2, slot);
        case 14: return stepSharedNumberDown(banks, level, 3, slot);
        default: return {};
    }
}

}  // namespace

void drawToolbar(const ImageBanks& banks, const ToolbarState& toolbar, const Level& level) {
    clearClip();
    clearScreen();
    // 19 boxes sharing their left side draw the strip's outline and its 19
    // vertical lines.
    for (int i = 0; i <= ToolbarSlots; ++i) drawBox(7, ToolbarTop, slotBorderLeft(i), ToolbarBottom, BorderColour);
    floodFill(29, 12, ButtonColour, BorderColour);
    floodFill(199, 12, ButtonColour, BorderColour);
    putBlock(29, 12, banks.buttonIcons, 1, PutMode::Xor);
    putBlock(199, 12, banks.buttonIcons, 0, PutMode::Xor);
    floodFill(301, 12, ButtonColour, BorderColour);
    putBlock(301, 12, banks.buttonIcons, 3, PutMode::Xor);
    putBlock(235, 16, banks.itemImages, 0, PutMode::Xor);
    putBlock(252, 15, banks.toolbarImages, 0, PutMode::Xor);
    drawText(banks, 205, 8, numberDigits(level.levelNumbers[1]));
    drawText(banks, 204, 16, "*&");
    // Slots 15 and 16 form one field: this also wipes the line between them.
    fillBox(263, 8, 295, 23, 0);
    putBlock(285, 16, banks.markerImages, 4, PutMode::Xor);
    putBlock(270, 16, banks.markerImages, 5, PutMode::Xor);
    putBlock(280, 16, banks.markerImages, 6, PutMode::Xor);
    putBlock(282, 16, banks.markerImages, 7, PutMode::Xor);
    putBlock(284, 16, banks.markerImages, 8, PutMode::Xor);
    drawText(banks, 256, 8, numberDigits(level.levelNumbers[4]));
    floodFill(10, 10, clearToolPattern(), BorderColour);
    drawText(banks, 222, 8, numberDigits(level.levelNumbers[2]));
    drawText(banks, 239, 8, numberDigits(level.levelNumbers[3]));
    for (int p = 3; p <= 11; ++p) putBlock(17 * p - 9, 8, banks.tileImages, p, PutMode::Xor);
    // Everything outside the strip becomes the frame; the map view drawn
    // afterwards covers its own area.
    floodFill(0, 0, FrameColour, BorderColour);
    // Callers reset the selection first, so the palette shows pieces 3..11 and
    // the mark belongs on slot SelectedPiece.
    if (toolbar.SelectedPiece >= FirstPaletteSlot && toolbar.SelectedPiece <= LastPaletteSlot)
        putBlock(17 * toolbar.SelectedPiece + 8, 8, banks.selectionImage, 0, PutMode::Xor);
    setMapViewClip();
}

void drawPalettePiece(const ImageBanks& banks, int slot, int piece) { drawPieceAt(banks, slotLeft(slot), 8, piece); }

void drawPieceAt(const ImageBanks& banks, int x, int y, int piece) {
    fillBox(x, y, x + 15, y + 15, 0);
    if (piece >= 3 && piece <= 64) {
        putBlock(x, y, banks.tileImages, piece, PutMode::Overwrite);
    } else if (piece >= 65 && piece <= 68) {
        putBlock(x, y, banks.markerImages, piece - 65, PutMode::Overwrite);
    } else if (piece == 69) {
        putBlock(x, y, banks.itemImages, 1, PutMode::Overwrite);
    } else if (piece == 70) {
        // Drawn the way the map view draws this object, but its second
        // picture, which reaches over the slot's borders, only inside the
        // slot: redrawing a slot clears just its inside, and the part outside
        // would stay behind on the strip when the palette scrolls.
        putBlock(x + 6, y + 8, banks.itemImages, 0, PutMode::Xor);
        const ClipRect before = currentClip();
        setClip(x, y, x + 15, y + 15);
        putBlockInsideClip(x - 4, y - 3, banks.tileImages, 4, PutMode::Xor);
        setClip(before.x1, before.y1, before.x2, before.y2);
    } else if (piece == 71) {
        putBlock(x + 1, y + 1, banks.paletteExtraImages, 0, PutMode::Xor);
    } else if (piece == 72) {
        putBlock(x + 2, y + 1, banks.paletteExtraImages, 1, PutMode::Xor);
    }
}

int showPieceOnPalette(const ImageBanks& banks, ToolbarState& toolbar, int piece) {
    const int shownAt = wrapPiece(piece - toolbar.PieceScroll) - 1;
    if (shownAt >= FirstPaletteSlot && shownAt <= LastPaletteSlot) return shownAt;
    // Scrolled as the arrows scroll it, with the piece in the first slot.
    const ClipRect before = currentClip();
    clearClip();
    toolbar.PieceScroll = static_cast<std::int16_t>(piece - 3);
    for (int s = FirstPaletteSlot; s <= LastPaletteSlot; ++s)
        drawPalettePiece(banks, s, wrapPiece(toolbar.PieceScroll + s + 1));
    if (const int slot = selectionSlot(toolbar); slot != -1) putSelectionMark(banks, slot);
    setClip(before.x1, before.y1, before.x2, before.y2);
    return FirstPaletteSlot;
}

int toolbarAction(const ImageBanks& banks, ToolbarState& toolbar, Level& level, int slot, int button) {
    int result = 0;
    const double t = secondsNow();
    clearClip();
    const Flash flash = button != 0 ? leftClick(banks, toolbar, level, slot, result) : rightClick(banks, level, slot);
    showPageWithCursor();
    flash.put(banks);  // the pressed look lasts one page copy
    setMapViewClip();
    waitForClockTick(t);
    return result;
}

}  // namespace tessel
