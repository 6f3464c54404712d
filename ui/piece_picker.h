#pragma once
// The piece picker: all 70 pieces at once on a panel over the map view,
// grouped as the palette holds them, the one under the pointer named. A
// click chooses a piece exactly as the palette would, after scrolling the
// palette so that it shows the piece; Escape, the picker's key again or a
// click outside the pieces closes it.
#include <optional>

#include "map/level.h"
#include "map/view_origin.h"
#include "sheet/image_banks.h"
#include "ui/toolbar_state.h"

namespace tessel {

// Where piece 3..72 stands on the picker: its cell's 16 x 16 inside, top left.
struct PickerCell {
    int x, y;
};
PickerCell pickerCellOf(int piece);

// The piece whose cell holds the pixel (x, y), if any.
std::optional<int> pickerPieceAt(int x, int y);

// Runs the picker until a piece is chosen or it is closed; the map view is
// drawn again afterwards. Returns with the cursor hidden, as it was called.
void runPiecePicker(const ImageBanks& banks, ToolbarState& toolbar, Level& level, ViewOriginState origin);

}  // namespace tessel
