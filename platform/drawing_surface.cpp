/*
 * Draws points, lines, boxes, fills and picture blocks as one-byte colour numbers into the current
 * target, which is page 0 or a canvas. The clip confines drawing, and setClip keeps it inside the
 * target, so plot needs no other bounds test. Colour arguments are checked before the first pixel
 * is written. Switching the target replaces the clip as well, since a clip fits only the target it
 * was made for. Blocks travel between the target and an image bank by slot number.
 */
#include "platform/drawing_surface.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/error_codes.h"
#include "platform/service_error.h"

namespace tessel {

namespace {

bool onPage(long long x, long long y) { return x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight; }

// Kept out of checkColour so that building the message stays off the path of a valid colour.
[[noreturn]] void refuseColour(int colour, const char* what) {
    raiseError(error::IllegalFunctionCall, std::string(what) + " colour " + std::to_string(colour) + " is not 0..15");
}

void checkColour(int colour, const char* what) {
    if (colour < 0 || colour > 15) [[unlikely]]
        refuseColour(colour, what);
}

int clampTo(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

}  // namespace

// Fills the 4-connected area around (x, y) that is bounded by the border
// colour and the clip. A visited map, rather than "already painted", decides
// where the fill has been, so a paint that equals the border colour or the
// seed's own colour (as pattern pixels may) still ends.
template <typename PaintAt>
void DrawingSurface::fillRegion(int x, int y, int border, PaintAt paintAt) {
    // The clip test must come first, since the seed may lie outside the pixel array. A seed on a
    // border pixel paints nothing.
    if (!inClip(x, y)) return;
    std::uint8_t* page = target_.pixels;
    if (page[offset(x, y)] == border) return;

    // Zeroed for each fill, as the vector still holds the marks of the fill before, perhaps for a
    // target of another size.
    visited_.assign(static_cast<std::size_t>(target_.width) * target_.height, 0);
    std::vector<std::pair<int, int>> pending;
    pending.reserve(1024);

    auto visit = [&](int px, int py) {
        if (!inClip(px, py)) return;
        std::size_t at = offset(px, py);
        if (visited_[at] || page[at] == border) return;
        // Marked when queued rather than when painted, so a pixel with several queued neighbours
        // enters the list once and the loop ends.
        visited_[at] = 1;
        pending.emplace_back(px, py);
    };

    visit(x, y);
    while (!pending.empty()) {
        auto [px, py] = pending.back();
        pending.pop_back();
        // Neighbours are judged before this pixel is painted; painted pixels
        // are visited already, so the page is only read where it is original.
        visit(px - 1, py);
        visit(px + 1, py);
        visit(px, py - 1);
        visit(px, py + 1);
        page[offset(px, py)] = static_cast<std::uint8_t>(paintAt(px, py));
    }
}

void DrawingSurface::clearPages() {
    for (Page& page : pages_) page.fill(0);
    clip_ = ClipRect{0, 0, ScreenWidth - 1, ScreenHeight - 1};
}

void DrawingSurface::setClip(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Clamping keeps at least one pixel: on a target 320 wide, x from 400 to 500 becomes 319 to
    // 319.
    clip_ = ClipRect{clampTo(x1, 0, target_.width - 1), clampTo(y1, 0, target_.height - 1),
                     clampTo(x2, 0, target_.width - 1), clampTo(y2, 0, target_.height - 1)};
}

void DrawingSurface::clearClip() { clip_ = wholeTarget(); }

void DrawingSurface::clearScreen() {
    for (int y = clip_.y1; y <= clip_.y2; ++y) {
        std::uint8_t* row = target_.pixels + offset(clip_.x1, y);
        // The clip includes both its edges, hence the + 1: x1 = 10 and x2 = 19 clear ten bytes.
        std::fill(row, row + (clip_.x2 - clip_.x1 + 1), std::uint8_t{0});
    }
}

// A bad colour is refused even where the point lies outside the clip; a good colour there is
// silently dropped by plot.
void DrawingSurface::setPixel(int x, int y, int colour) {
    checkColour(colour, "pixel");
    plot(x, y, colour);
}

void DrawingSurface::drawLine(int x1, int y1, int x2, int y2, int colour, std::uint16_t style) {
    checkColour(colour, "line");
    // A line wholly outside the clip draws nothing; skip walking it.
    if (std::max(x1, x2) < clip_.x1 || std::min(x1, x2) > clip_.x2 || std::max(y1, y2) < clip_.y1 ||
        std::min(y1, y2) > clip_.y2)
        return;
    long long x = x1, y = y1;
    // Widened before subtracting, since the distance between two far int coordinates can overflow
    // an int.
    const long long dx = std::llabs(static_cast<long long>(x2) - x1);
    const long long dy = -std::llabs(static_cast<long long>(y2) - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    long long err = dx + dy;
    for (unsigned step = 0;; ++step) {
        // The style's top bit belongs to the first point and the pattern repeats every 16 steps.
        // Steps outside the clip count too, so clipping does not shift the dashes.
        if (style & (0x8000u >> (step & 15u))) plot(x, y, colour);
        if (x == x2 && y == y2) break;
        // Taken once, before either branch changes err, so both axes are judged on the same error
        // and may step together. From (0,0) to (3,1), err starts at 2 and the points are (0,0),
        // (1,0), (2,1) and (3,1).
        const long long twice = 2 * err;
        if (twice >= dy) {
            err += dy;
            x += sx;
        }
        if (twice <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void DrawingSurface::drawBox(int x1, int y1, int x2, int y2, int colour) {
    checkColour(colour, "box");
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Cutting the range to the clip avoids walking far outside it; plot still tests the fixed
    // coordinate, so an edge beyond the clip is not drawn.
    for (int x = std::max(x1, clip_.x1); x <= std::min(x2, clip_.x2); ++x) {
        plot(x, y1, colour);
        plot(x, y2, colour);
    }
    for (int y = std::max(y1, clip_.y1); y <= std::min(y2, clip_.y2); ++y) {
        plot(x1, y, colour);
        plot(x2, y, colour);
    }
}

void DrawingSurface::fillBox(int x1, int y1, int x2, int y2, int colour) {
    checkColour(colour, "box");
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const int left = std::max(x1, clip_.x1), right = std::min(x2, clip_.x2);
    const int top = std::max(y1, clip_.y1), bottom = std::min(y2, clip_.y2);
    // Without this return, a box beside the clip would give a negative width and a row pointer
    // outside the box.
    if (left > right || top > bottom) return;
    const std::size_t stride = static_cast<std::size_t>(target_.width);
    const std::size_t width = static_cast<std::size_t>(right - left + 1);
    std::uint8_t* row = target_.pixels + offset(left, top);
    for (int y = top; y <= bottom; ++y, row += stride) std::fill(row, row + width, static_cast<std::uint8_t>(colour));
}

void DrawingSurface::floodFill(int x, int y, int paint, int border) {
    checkColour(paint, "fill");
    checkColour(border, "border");
    fillRegion(x, y, border, [paint](int, int) { return paint; });
}

void DrawingSurface::floodFill(int x, int y, const FillPattern& paint, int border) {
    checkColour(border, "border");
    const int rows = paint.rowCount;
    // The row count is used as a divisor and bounds an index, so 0 and anything above 8 must be
    // refused before filling.
    if (rows < 1 || rows > static_cast<int>(paint.rows.size()))
        raiseError(error::IllegalFunctionCall, "fill pattern of " + std::to_string(rows) + " rows");
    fillRegion(x, y, border, [&paint, rows](int px, int py) {
        // The pattern is anchored to the target's corner, not to the seed, so neighbouring fills
        // line up. At px = 10 the bit is 0x80 >> 2 = 0x20; if the bytes of planes 0 and 2 have it
        // set, the colour is 1 + 4 = 5.
        const auto& row = paint.rows[static_cast<std::size_t>(py % rows)];
        const unsigned bit = 0x80u >> (px % 8);
        int colour = 0;
        for (int plane = 0; plane < 4; ++plane)
            if (row[static_cast<std::size_t>(plane)] & bit) colour |= 1 << plane;
        return colour;
    });
}

void DrawingSurface::captureBlock(int x1, int y1, int x2, int y2, ImageBank& bank, int slot) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Capturing is bounded by the target and ignores the clip. After the swaps these two corners
    // enclose the whole rectangle.
    if (!onTarget(x1, y1) || !onTarget(x2, y2))
        raiseError(error::IllegalFunctionCall, "capture (" + std::to_string(x1) + "," + std::to_string(y1) + ")-(" +
                                                   std::to_string(x2) + "," + std::to_string(y2) + ") leaves the page");
    Block& block = bank.slot(slot);
    const int width = x2 - x1 + 1, height = y2 - y1 + 1;
    if (width * height > bank.slotArea())
        raiseError(error::IllegalFunctionCall,
                   "block of " + std::to_string(width) + "x" + std::to_string(height) + " is larger than its slot");
    // Written only after the size test, so a block too large for the slot leaves these fields as
    // they were.
    block.width = width;
    block.height = height;
    block.pixels.resize(static_cast<std::size_t>(width * height));
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* from = target_.pixels + offset(x1, y1 + row);
        std::copy(from, from + width, block.pixels.begin() + static_cast<std::ptrdiff_t>(row * width));
    }
}

void DrawingSurface::putBlock(int x, int y, const ImageBank& bank, int slot, PutMode mode) {
    const Block& block = bank.slot(slot);
    // Comes before the position test, so putting an empty block raises nothing wherever it is
    // aimed.
    if (block.empty()) return;
    // Only the bottom-right corner and the sign of the top-left corner are
    // tested; a block may reach left of or above the clip and is drawn whole.
    const long long right = static_cast<long long>(x) + block.width - 1;
    // Computed in long long so that a large position cannot wrap round and pass the test. The
    // error is raised before any byte is written, so a refused put leaves the target unchanged.
    const long long bottom = static_cast<long long>(y) + block.height - 1;
    if (x < 0 || y < 0 || !inClip(right, bottom))
        raiseError(error::IllegalFunctionCall, "put of a " + std::to_string(block.width) + "x" +
                                                   std::to_string(block.height) + " block at (" + std::to_string(x) +
                                                   "," + std::to_string(y) + ") outside the clip");
    // Held in locals: a byte written may alias anything, and would make
    // every row read the sizes again.
    const int width = block.width, height = block.height;
    const std::size_t stride = static_cast<std::size_t>(target_.width);
    const std::uint8_t* from = block.pixels.data();
    std::uint8_t* to = target_.pixels + offset(x, y);
    // The source advances by the block's width and the target by its own stride, as block rows are
    // packed. In Xor mode, putting the same block twice at one place restores what was there.
    for (int row = 0; row < height; ++row, from += width, to += stride) {
        if (mode == PutMode::Overwrite)
            std::copy(from, from + width, to);
        else
            for (int i = 0; i < width; ++i) to[i] = static_cast<std::uint8_t>(to[i] ^ from[i]);
    }
}

void DrawingSurface::putBlockInsideClip(int x, int y, const ImageBank& bank, int slot, PutMode mode) {
    const Block& block = bank.slot(slot);
    if (block.empty()) return;
    // Cuts the block to the clip instead of refusing it. With x = -3, a width of 8 and a clip
    // starting at 0, columns 0 to 4 are drawn from block columns 3 to 7. A block wholly outside
    // leaves an empty range.
    const int left = std::max(x, clip_.x1), right = std::min(x + block.width - 1, clip_.x2);
    const int top = std::max(y, clip_.y1), bottom = std::min(y + block.height - 1, clip_.y2);
    std::uint8_t* page = target_.pixels;
    for (int py = top; py <= bottom; ++py)
        for (int px = left; px <= right; ++px) {
            const std::uint8_t v = block.at(px - x, py - y);
            std::uint8_t& to = page[offset(px, py)];
            to = mode == PutMode::Overwrite ? v : static_cast<std::uint8_t>(to ^ v);
        }
}

// Reads the pages themselves, whatever the current target or clip; page 0 is the drawing page and
// 1 the visible one.
std::uint8_t DrawingSurface::pixelAt(int page, int x, int y) const {
    if (page < 0 || page > 1 || !onPage(x, y))
        raiseError(error::IllegalFunctionCall,
                   "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") of page " + std::to_string(page));
    return pages_[static_cast<std::size_t>(page)]
                 [static_cast<std::size_t>(y) * ScreenWidth + static_cast<std::size_t>(x)];
}

// The pixels stay the caller's and must outlive the drawing. The target is set first because
// wholeTarget reads its size.
void DrawingSurface::drawOn(std::uint8_t* pixels, int width, int height) {
    target_ = Target{pixels, width, height};
    clip_ = wholeTarget();
}

// The clip is stored without clamping, unlike in setClip, so it must already lie inside the page.
void DrawingSurface::drawOnPage(ClipRect clip) {
    target_ = Target{pages_[0].data(), ScreenWidth, ScreenHeight};
    clip_ = clip;
}

}  // namespace tessel
