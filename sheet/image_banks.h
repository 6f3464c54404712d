#pragma once
// Every picture the editor shows, cut from the picture sheet at start.
#include "platform/image_bank.h"
#include "sheet/sheet_layout.h"

namespace tessel {

extern ImageBank tileImages;          // slot = cell code 3..64
extern ImageBank tallImages;          // double pieces' halves: upper 0,1,4,5; lower 2,3,6,7
extern ImageBank paletteExtraImages;  // palette pieces 71 and 72
extern ImageBank frameImages;         // panel frame pieces 0..8
extern ImageBank buttonIcons;         // toolbar and menu icons 0..3
extern ImageBank buttonDownImage;     // one slot
extern ImageBank selectionImage;      // one slot
extern ImageBank glyphImages;         // font 0..52
extern ImageBank itemImages;          // codes 2 and -8
extern ImageBank toolbarImages;       // slot 0 on the toolbar
extern ImageBank markerImages;        // marker A 0..3, toolbar decorations 4..8
extern ImageBank menuBarImage;        // filled by the menu
extern ImageBank menuUnderImage;      // filled by the menu

// The bank a layout entry of the picture sheet fills.
ImageBank& imageBank(BankId id);

// Captures every bank from the sheet on the drawing page, in layout order.
void captureImageBanks();

}  // namespace tessel
