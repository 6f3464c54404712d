#include "platform/frame_overlay.h"

#include <algorithm>

#include "platform/backend.h"

namespace tessel {

namespace {

// White, as the grid's dots are not: the frame stands out over any piece.
constexpr std::uint8_t FrameColour = 15;

std::vector<OverlayFrame> shown;
OverlayClip shownClip{0, 0, ScreenWidth - 1, ScreenHeight - 1};

void putPixel(std::uint8_t* frame, int x, int y) {
    if (x < shownClip.left || x > shownClip.right || y < shownClip.top || y > shownClip.bottom) return;
    if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) return;
    frame[y * ScreenWidth + x] = FrameColour;
}

}  // namespace

void setOverlayFrames(const std::vector<OverlayFrame>& frames, OverlayClip clip) {
    shown = frames;
    shownClip = clip;
}

const std::vector<OverlayFrame>& overlayFrames() { return shown; }

void composeOverlayFrames(std::uint8_t* frame) {
    for (const OverlayFrame& f : shown) {
        // Only the part of an outline near the screen is walked.
        for (int x = std::max(f.left, -1); x <= std::min(f.right, ScreenWidth); ++x) {
            putPixel(frame, x, f.top);
            putPixel(frame, x, f.bottom);
        }
        for (int y = std::max(f.top, -1); y <= std::min(f.bottom, ScreenHeight); ++y) {
            putPixel(frame, f.left, y);
            putPixel(frame, f.right, y);
        }
    }
}

}  // namespace tessel
