#include "platform/frame_overlay.h"

#include <algorithm>

#include "platform/emulated_machine.h"

namespace tessel {

namespace {

// White, as the grid's dots are not: the frame stands out over any piece.
constexpr std::uint8_t FrameColour = 15;

}  // namespace

void FrameOverlay::set(const std::vector<OverlayFrame>& frames, OverlayClip clip) {
    shown_ = frames;
    clip_ = clip;
}

void FrameOverlay::compose(std::uint8_t* frame) const {
    auto putPixel = [&](int x, int y) {
        if (x < clip_.left || x > clip_.right || y < clip_.top || y > clip_.bottom) return;
        if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) return;
        frame[y * ScreenWidth + x] = FrameColour;
    };
    for (const OverlayFrame& f : shown_) {
        // Only the part of an outline near the screen is walked.
        for (int x = std::max(f.left, -1); x <= std::min(f.right, ScreenWidth); ++x) {
            putPixel(x, f.top);
            putPixel(x, f.bottom);
        }
        for (int y = std::max(f.top, -1); y <= std::min(f.bottom, ScreenHeight); ++y) {
            putPixel(f.left, y);
            putPixel(f.right, y);
        }
    }
}

void setOverlayFrames(const std::vector<OverlayFrame>& frames, OverlayClip clip) {
    installedMachine().overlay().set(frames, clip);
}

const std::vector<OverlayFrame>& overlayFrames() { return installedMachine().overlay().frames(); }

}  // namespace tessel
