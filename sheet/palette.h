#pragma once

namespace tessel {

// The editor's colours: the background (attribute 0) shows green, the frame
// (attribute 3) black, and attributes 9, 13 and 15 dark grey.
void setEditorPalette();

}  // namespace tessel
