#pragma once
// The editor's 320 x 200 frames on a window's 32-bit pixels, scaled by a
// whole factor and centred with black bars (or shrunk to fit a window smaller
// than the picture). After the first frame only the rectangles that changed
// since the frame before are scaled and written, and reported so the backend
// sends just those to the screen; the pixels are the same as a full present
// would give. A full present stays for the first frame, a palette change, a
// new window size and whenever the backend asks (an expose).
#include <array>
#include <cstdint>
#include <vector>

#include "platform/backend.h"

namespace tessel {

struct PixelRect {
    int x, y, w, h;
    bool operator==(const PixelRect&) const = default;
};

// Where the window's pixels are: 32-bit values, `pitch` values per row.
struct WindowPixels {
    std::uint32_t* pixels;
    int width, height, pitch;
};

// Rectangles covering every pixel where two frames' attributes differ (none when equal).
std::vector<PixelRect> changedRects(const std::uint8_t* before, const std::uint8_t* after);

// The picture's place in a window of that size: whole-scaled and centred, or shrunk to fit.
PixelRect pictureBox(int windowWidth, int windowHeight);

class WindowPicture {
public:
    // The next present writes everything (after an expose, a lost surface).
    void invalidate() { valid_ = false; }

    // Writes the frame into the window's pixels, mapping attribute colours
    // through `pixelValue` (the window's value for each 0x00RRGGBB colour of
    // the frame), and returns the window rectangles written.
    std::vector<PixelRect> present(const Frame& frame, const std::array<std::uint32_t, 16>& pixelValues,
                                   std::uint32_t black, const WindowPixels& window);

    // The last frame again, whole, as after an expose.
    std::vector<PixelRect> redraw(const WindowPixels& window);

    bool hasFrame() const { return hasFrame_; }

private:
    void writeScaled(const PixelRect& source, const PixelRect& box, const WindowPixels& window) const;

    std::vector<std::uint8_t> last_ = std::vector<std::uint8_t>(ScreenWidth * ScreenHeight, 0);
    std::array<std::uint32_t, 16> colours_{};
    std::array<std::uint32_t, 16> values_{};
    std::uint32_t black_ = 0;
    int width_ = -1, height_ = -1;
    bool valid_ = false;
    bool hasFrame_ = false;
};

}  // namespace tessel
