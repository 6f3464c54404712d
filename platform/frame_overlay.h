#pragma once
// Frames shown over the visible page while a rectangle is dragged or a block
// is selected. Like the cursor they are never drawn into a page: they are
// put onto each presented frame, so taking them away leaves the picture
// exactly as it was.
#include <cstdint>
#include <vector>

namespace tessel {

// A one-pixel outline from (left, top) to (right, bottom), screen pixels,
// inclusive; only its pixels inside the clip rectangle are shown.
struct OverlayFrame {
    int left, top, right, bottom;
    bool operator==(const OverlayFrame&) const = default;
};
struct OverlayClip {
    int left, top, right, bottom;
    bool operator==(const OverlayClip&) const = default;
};

// Replaces the frames shown (none: nothing is shown). Presented with the next frame.
void setOverlayFrames(const std::vector<OverlayFrame>& frames, OverlayClip clip);
const std::vector<OverlayFrame>& overlayFrames();

// Puts the frames onto a 320 x 200 attribute frame (a copy of the visible page).
void composeOverlayFrames(std::uint8_t* frame);

}  // namespace tessel
