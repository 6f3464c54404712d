#pragma once
// Encodes the sheet as a 320 x 200, 8-bit, one-plane PCX file.
//
// The editor's reader takes two byte forms only: a single byte 0..15, drawn as
// that attribute, and a run (0xC1..0xFF count, then a value 241..255) whose
// value its colour table turns into an attribute. So attributes that the table
// reaches are written as runs, the others as single bytes, one per pixel. Runs
// stop at row ends as other programs expect. The 256-colour palette at the end
// gives every byte value the colour the editor shows for it.
#include <cstdint>
#include <vector>

#include "programs/make_sheet/sheet_compose.h"

namespace tessel::sheet {

std::vector<std::uint8_t> encodePcx(const SheetPixels& sheet);

}  // namespace tessel::sheet
