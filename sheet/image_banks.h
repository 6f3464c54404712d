#pragma once
// Every picture the editor shows, cut from the picture sheet at start.
#include "platform/image_bank.h"
#include "sheet/sheet_layout.h"

namespace tessel {

// The banks as one value: whoever reads the sheet owns one (the editor, the
// programs that only draw from the sheet) and hands it to what draws.
// Each slot holds at most the largest picture the layout puts into its bank.
struct ImageBanks {
    ImageBank tileImages{66, 16 * 16};         // slot = cell code 3..64
    ImageBank tallImages{9, 16 * 16};          // double pieces' halves: upper 0,1,4,5; lower 2,3,6,7
    ImageBank paletteExtraImages{3, 13 * 14};  // palette pieces 71 and 72
    ImageBank frameImages{10, 8 * 8};          // panel frame pieces 0..8
    ImageBank buttonIcons{5, 7 * 7};           // toolbar and menu icons 0..3
    ImageBank buttonDownImage{1, 16 * 16};     // one slot
    ImageBank selectionImage{1, 16 * 16};      // one slot
    ImageBank glyphImages{54, 8 * 8};          // font 0..52
    ImageBank itemImages{3, 16 * 16};          // codes 2 and -8
    ImageBank toolbarImages{3, 16 * 16};       // slot 0 on the toolbar
    ImageBank markerImages{10, 16 * 16};       // marker A 0..3, toolbar decorations 4..8
    ImageBank menuBarImage{1, 118 * 18};       // filled by the menu
    ImageBank menuUnderImage{1, 128 * 128};    // filled by the menu

    // The bank a layout entry of the picture sheet fills.
    ImageBank& bank(BankId id);
    const ImageBank& bank(BankId id) const;
};

// Captures every bank of the sheet from the drawing page, in layout order.
void captureImageBanks(ImageBanks& banks);

}  // namespace tessel
