#include "sheet/image_banks.h"

#include "platform/screen.h"
#include "sheet/sheet_layout.h"

namespace tessel {

// Each slot holds at most the largest picture the layout puts into its bank.
ImageBank tileImages(66, 16 * 16);
ImageBank tallImages(9, 16 * 16);
ImageBank paletteExtraImages(3, 13 * 14);
ImageBank frameImages(10, 8 * 8);
ImageBank buttonIcons(5, 7 * 7);
ImageBank buttonDownImage(1, 16 * 16);
ImageBank selectionImage(1, 16 * 16);
ImageBank glyphImages(54, 8 * 8);
ImageBank itemImages(3, 16 * 16);
ImageBank toolbarImages(3, 16 * 16);
ImageBank markerImages(10, 16 * 16);
ImageBank menuBarImage(1, 118 * 18);
ImageBank menuUnderImage(1, 128 * 128);

ImageBank& imageBank(BankId id) {
    switch (id) {
        case BankId::Tile: return tileImages;
        case BankId::Tall: return tallImages;
        case BankId::PaletteExtra: return paletteExtraImages;
        case BankId::Frame: return frameImages;
        case BankId::ButtonIcon: return buttonIcons;
        case BankId::ButtonDown: return buttonDownImage;
        case BankId::Selection: return selectionImage;
        case BankId::Glyph: return glyphImages;
        case BankId::Item: return itemImages;
        case BankId::Toolbar: return toolbarImages;
        case BankId::Marker: return markerImages;
    }
    return tileImages;
}

void captureImageBanks() {
    for (const SheetRect& r : SheetLayout) captureBlock(r.x1, r.y1, r.x2, r.y2, imageBank(r.bank), r.slot);
}

}  // namespace tessel
