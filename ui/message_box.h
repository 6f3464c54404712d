#pragma once
#include <string_view>

#include "map/level.h"
#include "map/view_origin.h"
#include "sheet/image_banks.h"

namespace tessel {

// Shows text on a framed panel with an "ACCEPT" button and waits for Enter,
// Escape or the button; then redraws the map view (the level from the
// origin) and shows the cursor.
void messageBox(const ImageBanks& banks, const Level& level, ViewOriginState origin, std::string_view text);

// The message box as a question, in the widest box: the text broken into
// lines of 24 at its blanks, one row more for each line past the first, and
// below them "ACCEPT" and "CANCEL" where the text entry dialog has them.
// True for Enter, Y or "ACCEPT", false for Escape, N or "CANCEL". Then, as
// messageBox, the map view redrawn and the cursor shown.
bool askInMessageBox(const ImageBanks& banks, const Level& level, ViewOriginState origin, std::string_view text);

}  // namespace tessel
