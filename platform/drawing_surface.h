#pragma once
// The two pages of the 320 x 200 machine and the clip rectangle, with the
// drawing operations on them (platform/screen.h lists what each promises).
// Drawing goes to page 0, or to a canvas while one is drawn on.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "platform/image_bank.h"

namespace tessel {

using Page = std::array<std::uint8_t, ScreenWidth * ScreenHeight>;

enum class PutMode { Overwrite, Xor };

// An 8-pixel-wide fill pattern: each row is four bytes, one per colour bit
// 0..3, bit 7 the leftmost pixel. Screen row y uses pattern row y mod rows.
struct FillPattern {
    std::array<std::array<std::uint8_t, 4>, 8> rows{};
    int rowCount = 0;
};

struct ClipRect {
    int x1, y1, x2, y2;
};

class DrawingSurface {
public:
    DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = delete;  // the target points into its own pages
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    void clearPages();  // both pages to attribute 0, no clip
    void copyDrawingToVisible() { pages_[1] = pages_[0]; }

    void setClip(int x1, int y1, int x2, int y2);
    void clearClip();
    void clearScreen();
    void setPixel(int x, int y, int colour);
    void drawLine(int x1, int y1, int x2, int y2, int colour, std::uint16_t style);
    void drawBox(int x1, int y1, int x2, int y2, int colour);
    void fillBox(int x1, int y1, int x2, int y2, int colour);
    void floodFill(int x, int y, int paint, int border);
    void floodFill(int x, int y, const FillPattern& paint, int border);
    void captureBlock(int x1, int y1, int x2, int y2, ImageBank& bank, int slot);
    void putBlock(int x, int y, const ImageBank& bank, int slot, PutMode mode);
    void putBlockInsideClip(int x, int y, const ImageBank& bank, int slot, PutMode mode);

    const Page& drawingPage() const { return pages_[0]; }
    const Page& visiblePage() const { return pages_[1]; }
    std::uint8_t pixelAt(int page, int x, int y) const;
    ClipRect clip() const { return clip_; }

    // Drawing goes to these pixels, clipped to all of them, until drawOnPage
    // sends it back to page 0 with the clip given.
    void drawOn(std::uint8_t* pixels, int width, int height);
    void drawOnPage(ClipRect clip);

private:
    // Where the drawing operations draw: the drawing page, or a canvas.
    struct Target {
        std::uint8_t* pixels;
        int width;
        int height;
    };

    bool inClip(long long x, long long y) const {
        return x >= clip_.x1 && x <= clip_.x2 && y >= clip_.y1 && y <= clip_.y2;
    }
    bool onTarget(long long x, long long y) const {
        return x >= 0 && x < target_.width && y >= 0 && y < target_.height;
    }
    std::size_t offset(int x, int y) const {
        return static_cast<std::size_t>(y) * target_.width + static_cast<std::size_t>(x);
    }
    ClipRect wholeTarget() const { return ClipRect{0, 0, target_.width - 1, target_.height - 1}; }
    void plot(long long x, long long y, int colour) {
        if (inClip(x, y))
            target_.pixels[offset(static_cast<int>(x), static_cast<int>(y))] = static_cast<std::uint8_t>(colour);
    }
    template <typename PaintAt>
    void fillRegion(int x, int y, int border, PaintAt paintAt);

    alignas(64) std::array<Page, 2> pages_{};  // rows start where they did in a page of its own
    Target target_{pages_[0].data(), ScreenWidth, ScreenHeight};
    ClipRect clip_ = wholeTarget();
    std::vector<std::uint8_t> visited_;  // the flood fill's, kept to spare an allocation per fill
};

}  // namespace tessel
