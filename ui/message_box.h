#pragma once
#include <string_view>

namespace tessel {

// Shows text on a framed panel with an "ACCEPT" button and waits for Enter,
// Escape or the button; then redraws the map view and shows the cursor.
void messageBox(std::string_view text);

}  // namespace tessel
