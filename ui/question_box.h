#pragma once
// A question on the message box's panel, with the text entry dialog's two
// buttons: "ACCEPT" answers yes, "CANCEL" no. Enter or Y is yes; Escape or N
// is no. Like the message box it redraws the map view and shows the cursor
// when it ends.
#include <string>
#include <string_view>

namespace tessel {

bool questionBox(std::string_view text);

// The words laid out in the boxes' lines of 24 characters, no word broken
// (a word longer than a line is cut where the line ends).
std::string inBoxLines(std::string_view words);

}  // namespace tessel
