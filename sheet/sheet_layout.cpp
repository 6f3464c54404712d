/*
 * Gives each bank its name as text; the switch has no default, so compiler warnings can point out
 * a bank added without one.
 */
#include "sheet/sheet_layout.h"

namespace tessel {

std::string_view bankName(BankId bank) {
    switch (bank) {
        case BankId::Tile: return "tileImages";
        case BankId::Tall: return "tallImages";
        case BankId::PaletteExtra: return "paletteExtraImages";
        case BankId::Frame: return "frameImages";
        case BankId::ButtonIcon: return "buttonIcons";
        case BankId::ButtonDown: return "buttonDownImage";
        case BankId::Selection: return "selectionImage";
        case BankId::Glyph: return "glyphImages";
        case BankId::Item: return "itemImages";
        case BankId::Toolbar: return "toolbarImages";
        case BankId::Marker: return "markerImages";
    }
    // Reached only by a value cast from outside the enum.
    return "?";
}

}  // namespace tessel
