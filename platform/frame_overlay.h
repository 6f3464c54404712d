#pragma once
// Frames shown over the visible page while a rectangle is dragged or a block
// is selected. Like the cursor they are never drawn into a page: they are
// put onto each presented frame, so taking them away leaves the picture
// exactly as it was.
#include <cstdint>
#include <vector>

#include "platform/backend.h"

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

// The frames the machine shows over its visible page.
class FrameOverlay {
public:
    // Replaces the frames shown (none: nothing is shown).
    void set(const std::vector<OverlayFrame>& frames, OverlayClip clip);
    const std::vector<OverlayFrame>& frames() const { return shown_; }
    // Puts the frames onto a 320 x 200 attribute frame (a copy of the visible page).
    void compose(std::uint8_t* frame) const;

private:
    std::vector<OverlayFrame> shown_;
    OverlayClip clip_{0, 0, ScreenWidth - 1, ScreenHeight - 1};
};

// The program's calls on the installed machine's overlay (platform/emulated_machine.h).

// Replaces the frames shown (none: nothing is shown). Presented with the next frame.
void setOverlayFrames(const std::vector<OverlayFrame>& frames, OverlayClip clip);
const std::vector<OverlayFrame>& overlayFrames();

}  // namespace tessel
