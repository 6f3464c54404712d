#pragma once
// Presentation: the visible page, through the palette, with the cursor on
// top, handed to the backend only when the picture really changed.

namespace tessel {

// Presents the visible page if it, the palette or the cursor changed since
// the last presentation. Cheap when nothing changed.
void presentVisiblePage();

// Number of frames actually handed to the backend (for tests and benches).
long presentedFrameCount();

}  // namespace tessel
