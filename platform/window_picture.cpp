/*
 * Keeps a copy of the last frame and compares each new one with it. When window size, palette and
 * a whole scale all hold, present sends only the changed rectangles through writeScaled; otherwise
 * it stores the whole frame and lets redraw paint bars and picture. Both paths bring last_ up to
 * date before scaling, because writeScaled reads its pixels from there and not from the frame.
 */
#include "platform/window_picture.h"

#include <algorithm>
#include <cstring>

#include "platform/picture_fit.h"
#include "platform/same_bytes.h"

namespace tessel {

namespace {

// Changes are looked for in tiles of 16 x 8 pixels; a row of changed tiles
// next to each other becomes one rectangle, cut down to the changed pixels.
constexpr int TileWidth = 16;
constexpr int TileHeight = 8;
constexpr int TilesAcross = ScreenWidth / TileWidth;
constexpr int TileRows = ScreenHeight / TileHeight;
static_assert(ScreenWidth % TileWidth == 0 && ScreenHeight % TileHeight == 0);

// Compares one tile row by row and stops at the first row that differs. tx and ty count tiles, not
// pixels: tile (2, 1) starts at pixel (32, 8).
bool tileDiffers(const std::uint8_t* before, const std::uint8_t* after, int tx, int ty) {
    for (int y = ty * TileHeight; y < (ty + 1) * TileHeight; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * ScreenWidth + static_cast<std::size_t>(tx) * TileWidth;
        if (!sameBytes(before + at, after + at, TileWidth)) return true;
    }
    return false;
}

// The smallest rectangle inside `area` that holds every differing pixel.
PixelRect tighten(const std::uint8_t* before, const std::uint8_t* after, const PixelRect& area) {
    // The bounds start inside out, so the first differing pixel sets all four. The area must hold
    // at least one such pixel, or the width and height come out negative; changedRects passes only
    // runs of changed tiles.
    int left = area.x + area.w, right = area.x - 1, top = area.y + area.h, bottom = area.y - 1;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * ScreenWidth;
        for (int x = area.x; x < area.x + area.w; ++x) {
            if (before[row + static_cast<std::size_t>(x)] == after[row + static_cast<std::size_t>(x)]) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

// True for 960 x 600, which is 3 times 320 x 200, and false for a shrunk box. Only then does a
// picture rectangle map to a window rectangle by plain multiplication, as the partial path in
// present does.
bool wholeScale(const PixelRect& box) {
    return box.w >= ScreenWidth && box.w % ScreenWidth == 0 && box.h == box.w / ScreenWidth * ScreenHeight;
}

}  // namespace

std::vector<PixelRect> changedRects(const std::uint8_t* before, const std::uint8_t* after) {
    std::vector<PixelRect> rects;
    for (int ty = 0; ty < TileRows; ++ty) {
        int tx = 0;
        while (tx < TilesAcross) {
            if (!tileDiffers(before, after, tx, ty)) {
                ++tx;
                continue;
            }
            // Changed tiles 2 and 3 of tile row 1 give the area (32, 8), 32 x 8, before
            // tightening. An unchanged tile ends the run, and runs are not joined across tile
            // rows, so the rectangles never overlap.
            const int first = tx;
            while (tx < TilesAcross && tileDiffers(before, after, tx, ty)) ++tx;
            rects.push_back(tighten(
                before, after, PixelRect{first * TileWidth, ty * TileHeight, (tx - first) * TileWidth, TileHeight}));
        }
    }
    return rects;
}

PixelRect pictureBox(int windowWidth, int windowHeight) {
    const PictureBox box = pictureBoxIn(windowWidth, windowHeight);
    return PixelRect{box.x, box.y, box.width, box.height};
}

// Nearest neighbour: window pixel (x, y) of the box shows picture pixel
// (x * 320 / w, y * 200 / h), which for a whole scale is x / scale.
void WindowPicture::writeScaled(const PixelRect& source, const PixelRect& box, const WindowPixels& window) const {
    // Rounding up finds the first window pixel that shows source.x. In a box 640 wide, column 3
    // gives (1920 + 319) / 320 = 6 and its end gives 8, so pixels 6 and 7 are written. In a box
    // 160 wide both ends give 2, and nothing is written for that column.
    const int x0 = box.x + (source.x * box.w + ScreenWidth - 1) / ScreenWidth;
    const int x1 = box.x + ((source.x + source.w) * box.w + ScreenWidth - 1) / ScreenWidth;
    const int y0 = box.y + (source.y * box.h + ScreenHeight - 1) / ScreenHeight;
    const int y1 = box.y + ((source.y + source.h) * box.h + ScreenHeight - 1) / ScreenHeight;
    for (int y = y0; y < y1; ++y) {
        const int py = (y - box.y) * ScreenHeight / box.h;
        const std::uint8_t* from = last_.data() + static_cast<std::size_t>(py) * ScreenWidth;
        std::uint32_t* to = window.pixels + static_cast<std::ptrdiff_t>(y) * window.pitch;
        // The mask keeps the index inside the 16 entries of values_, whatever the upper bits of
        // the attribute byte hold.
        for (int x = x0; x < x1; ++x) to[x] = values_[from[(x - box.x) * ScreenWidth / box.w] & 0x0F];
    }
}

std::vector<PixelRect> WindowPicture::present(const Frame& frame, const std::array<std::uint32_t, 16>& pixelValues,
                                              std::uint32_t black, const WindowPixels& window) {
    const bool sameWindow = valid_ && window.width == width_ && window.height == height_;
    const bool samePalette = hasFrame_ && *frame.colours == colours_ && pixelValues == values_ && black == black_;
    const PixelRect box = pictureBox(window.width, window.height);
    std::vector<PixelRect> sent;
    if (sameWindow && samePalette && wholeScale(box)) {
        const int scale = box.w / ScreenWidth;
        // The list is complete before the loop starts, so changing last_ inside it does not
        // disturb the comparison. The rectangles cover every difference, so afterwards last_
        // equals the whole frame.
        for (const PixelRect& r : changedRects(last_.data(), frame.attributes)) {
            sent.push_back(PixelRect{box.x + r.x * scale, box.y + r.y * scale, r.w * scale, r.h * scale});
            for (int y = r.y; y < r.y + r.h; ++y) {
                const std::size_t at = static_cast<std::size_t>(y) * ScreenWidth + static_cast<std::size_t>(r.x);
                std::memcpy(last_.data() + at, frame.attributes + at, static_cast<std::size_t>(r.w));
            }
            writeScaled(r, box, window);
        }
        return sent;
    }
    // These copies are what the next present compares against, so they must be stored before
    // redraw, which paints from them alone.
    std::memcpy(last_.data(), frame.attributes, last_.size());
    colours_ = *frame.colours;
    values_ = pixelValues;
    black_ = black;
    hasFrame_ = true;
    return redraw(window);
}

std::vector<PixelRect> WindowPicture::redraw(const WindowPixels& window) {
    width_ = window.width;
    height_ = window.height;
    // Without a frame only black is written, so the window does not yet count as up to date.
    valid_ = hasFrame_;
    for (int y = 0; y < window.height; ++y)
        std::fill_n(window.pixels + static_cast<std::ptrdiff_t>(y) * window.pitch, window.width, black_);
    if (hasFrame_ && window.width > 0 && window.height > 0)
        writeScaled(PixelRect{0, 0, ScreenWidth, ScreenHeight}, pictureBox(window.width, window.height), window);
    return {PixelRect{0, 0, window.width, window.height}};
}

}  // namespace tessel
