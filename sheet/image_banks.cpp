/*
 * Fills the banks by walking the layout table, whose entries each name a rectangle, a bank and a
 * slot; the sheet must still stand on the drawing page then.
 */
#include "sheet/image_banks.h"

#include <utility>

#include "platform/screen.h"
#include "sheet/sheet_layout.h"

namespace tessel {

const ImageBank& ImageBanks::bank(BankId id) const {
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

// std::as_const selects the const overload, which holds the one switch; without it this function
// would call itself without end.
ImageBank& ImageBanks::bank(BankId id) { return const_cast<ImageBank&>(std::as_const(*this).bank(id)); }

void captureImageBanks(ImageBanks& banks) {
    for (const SheetRect& r : SheetLayout) captureBlock(r.x1, r.y1, r.x2, r.y2, banks.bank(r.bank), r.slot);
}

}  // namespace tessel
