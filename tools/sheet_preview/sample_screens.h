#pragma once
// Stages the editor's screens from the sheet's pictures, with the editor's
// geometry: the toolbar, a sample map view with joined walls of all three
// styles, and the dialogs on their framed panels.
#include "tools/make_sheet/sheet_compose.h"
#include "tools/sheet_preview/mock_page.h"

namespace tessel::preview {

MockPage sampleMapScreen(const sheet::SheetPixels& sheet);     // toolbar and map view
MockPage sampleMenuScreen(const sheet::SheetPixels& sheet);    // menu open, one entry highlighted
MockPage sampleMessageScreen(const sheet::SheetPixels& sheet); // message box showing the glyphs, button pressed
MockPage sampleEntryScreen(const sheet::SheetPixels& sheet);   // text entry dialog, one button pressed

}  // namespace tessel::preview
