#include "platform/screen.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/display.h"
#include "platform/error_codes.h"
#include "platform/service_error.h"

namespace tessel {

const std::array<std::uint32_t, 16> StandardColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

namespace {

constexpr ClipRect WholePage{0, 0, ScreenWidth - 1, ScreenHeight - 1};

std::array<Page, 2> pages{};
ClipRect clip = WholePage;

// Where the drawing operations draw: the drawing page, or a canvas while a
// DrawingOnCanvas lives.
struct DrawingTarget {
    std::uint8_t* pixels;
    int width;
    int height;
};
DrawingTarget target{pages[0].data(), ScreenWidth, ScreenHeight};

ClipRect wholeTarget() { return ClipRect{0, 0, target.width - 1, target.height - 1}; }
std::array<int, 16> palette = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
std::array<std::uint32_t, 16> shownColours = StandardColours;

std::uint8_t* drawing() { return target.pixels; }

std::size_t offset(int x, int y) { return static_cast<std::size_t>(y) * target.width + static_cast<std::size_t>(x); }
std::size_t pageOffset(int x, int y) { return static_cast<std::size_t>(y) * ScreenWidth + static_cast<std::size_t>(x); }

bool inClip(long long x, long long y) { return x >= clip.x1 && x <= clip.x2 && y >= clip.y1 && y <= clip.y2; }

bool onPage(long long x, long long y) { return x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight; }
bool onTarget(long long x, long long y) { return x >= 0 && x < target.width && y >= 0 && y < target.height; }

void checkColour(int colour, const char* what) {
    if (colour < 0 || colour > 15) raiseError(error::IllegalFunctionCall, std::string(what) + " colour " + std::to_string(colour) + " is not 0..15");
}

void plot(long long x, long long y, int colour) {
    if (inClip(x, y)) drawing()[offset(static_cast<int>(x), static_cast<int>(y))] = static_cast<std::uint8_t>(colour);
}

void resetPalette() {
    for (int a = 0; a < 16; ++a) {
        palette[static_cast<std::size_t>(a)] = a;
        shownColours[static_cast<std::size_t>(a)] = StandardColours[static_cast<std::size_t>(a)];
    }
}

int clampTo(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

// Fills the 4-connected area around (x, y) that is bounded by the border
// colour and the clip. A visited map, rather than "already painted", decides
// where the fill has been, so a paint that equals the border colour or the
// seed's own colour (as pattern pixels may) still ends.
template <typename PaintAt>
void fillRegion(int x, int y, int border, PaintAt paintAt) {
    if (!inClip(x, y)) return;
    std::uint8_t* page = drawing();
    if (page[offset(x, y)] == border) return;

    static std::vector<std::uint8_t> visited;
    visited.assign(static_cast<std::size_t>(target.width) * target.height, 0);
    std::vector<std::pair<int, int>> pending;
    pending.reserve(1024);

    auto visit = [&](int px, int py) {
        if (!inClip(px, py)) return;
        std::size_t at = offset(px, py);
        if (visited[at] || page[at] == border) return;
        visited[at] = 1;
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

}  // namespace

void openScreen() {
    backend().openWindow();
    for (Page& page : pages) page.fill(0);
    clip = WholePage;
    resetPalette();
    presentVisiblePage();
}

void showPage() {
    pages[1] = pages[0];
    presentVisiblePage();
}

void setClip(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    clip = ClipRect{clampTo(x1, 0, target.width - 1), clampTo(y1, 0, target.height - 1),
                    clampTo(x2, 0, target.width - 1), clampTo(y2, 0, target.height - 1)};
}

void clearClip() { clip = wholeTarget(); }

void clearScreen() {
    for (int y = clip.y1; y <= clip.y2; ++y) {
        std::uint8_t* row = drawing() + offset(clip.x1, y);
        std::fill(row, row + (clip.x2 - clip.x1 + 1), std::uint8_t{0});
    }
}

void setPixel(int x, int y, int colour) {
    checkColour(colour, "pixel");
    plot(x, y, colour);
}

void drawLine(int x1, int y1, int x2, int y2, int colour, std::uint16_t style) {
    checkColour(colour, "line");
    // A line wholly outside the clip draws nothing; skip walking it.
    if (std::max(x1, x2) < clip.x1 || std::min(x1, x2) > clip.x2 || std::max(y1, y2) < clip.y1 ||
        std::min(y1, y2) > clip.y2)
        return;
    long long x = x1, y = y1;
    const long long dx = std::llabs(static_cast<long long>(x2) - x1);
    const long long dy = -std::llabs(static_cast<long long>(y2) - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    long long err = dx + dy;
    for (unsigned step = 0;; ++step) {
        if (style & (0x8000u >> (step & 15u))) plot(x, y, colour);
        if (x == x2 && y == y2) break;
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

void drawBox(int x1, int y1, int x2, int y2, int colour) {
    checkColour(colour, "box");
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    for (int x = std::max(x1, clip.x1); x <= std::min(x2, clip.x2); ++x) {
        plot(x, y1, colour);
        plot(x, y2, colour);
    }
    for (int y = std::max(y1, clip.y1); y <= std::min(y2, clip.y2); ++y) {
        plot(x1, y, colour);
        plot(x2, y, colour);
    }
}

void fillBox(int x1, int y1, int x2, int y2, int colour) {
    checkColour(colour, "box");
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const int left = std::max(x1, clip.x1), right = std::min(x2, clip.x2);
    const int top = std::max(y1, clip.y1), bottom = std::min(y2, clip.y2);
    if (left > right || top > bottom) return;
    for (int y = top; y <= bottom; ++y) {
        std::uint8_t* row = drawing() + offset(left, y);
        std::fill(row, row + (right - left + 1), static_cast<std::uint8_t>(colour));
    }
}

void floodFill(int x, int y, int paint, int border) {
    checkColour(paint, "fill");
    checkColour(border, "border");
    fillRegion(x, y, border, [paint](int, int) { return paint; });
}

void floodFill(int x, int y, const FillPattern& paint, int border) {
    checkColour(border, "border");
    const int rows = paint.rowCount;
    if (rows < 1 || rows > static_cast<int>(paint.rows.size()))
        raiseError(error::IllegalFunctionCall, "fill pattern of " + std::to_string(rows) + " rows");
    fillRegion(x, y, border, [&paint, rows](int px, int py) {
        const auto& row = paint.rows[static_cast<std::size_t>(py % rows)];
        const unsigned bit = 0x80u >> (px % 8);
        int colour = 0;
        for (int plane = 0; plane < 4; ++plane)
            if (row[static_cast<std::size_t>(plane)] & bit) colour |= 1 << plane;
        return colour;
    });
}

void captureBlock(int x1, int y1, int x2, int y2, ImageBank& bank, int slot) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (!onTarget(x1, y1) || !onTarget(x2, y2))
        raiseError(error::IllegalFunctionCall, "capture (" + std::to_string(x1) + "," + std::to_string(y1) + ")-(" + std::to_string(x2) + "," +
                          std::to_string(y2) + ") leaves the page");
    Block& block = bank.slot(slot);
    const int width = x2 - x1 + 1, height = y2 - y1 + 1;
    if (width * height > bank.slotArea())
        raiseError(error::IllegalFunctionCall, "block of " + std::to_string(width) + "x" + std::to_string(height) + " is larger than its slot");
    block.width = width;
    block.height = height;
    block.pixels.resize(static_cast<std::size_t>(width * height));
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* from = drawing() + offset(x1, y1 + row);
        std::copy(from, from + width, block.pixels.begin() + static_cast<std::ptrdiff_t>(row * width));
    }
}

void putBlock(int x, int y, const ImageBank& bank, int slot, PutMode mode) {
    const Block& block = bank.slot(slot);
    if (block.empty()) return;
    // Only the bottom-right corner and the sign of the top-left corner are
    // tested; a block may reach left of or above the clip and is drawn whole.
    const long long right = static_cast<long long>(x) + block.width - 1;
    const long long bottom = static_cast<long long>(y) + block.height - 1;
    if (x < 0 || y < 0 || !inClip(right, bottom))
        raiseError(error::IllegalFunctionCall, "put of a " + std::to_string(block.width) + "x" + std::to_string(block.height) + " block at (" +
                          std::to_string(x) + "," + std::to_string(y) + ") outside the clip");
    std::uint8_t* page = drawing();
    for (int row = 0; row < block.height; ++row) {
        const std::uint8_t* from = block.pixels.data() + static_cast<std::ptrdiff_t>(row * block.width);
        std::uint8_t* to = page + offset(x, y + row);
        if (mode == PutMode::Overwrite)
            std::copy(from, from + block.width, to);
        else
            for (int i = 0; i < block.width; ++i) to[i] = static_cast<std::uint8_t>(to[i] ^ from[i]);
    }
}

void putBlockInsideClip(int x, int y, const ImageBank& bank, int slot, PutMode mode) {
    const Block& block = bank.slot(slot);
    if (block.empty()) return;
    const int left = std::max(x, clip.x1), right = std::min(x + block.width - 1, clip.x2);
    const int top = std::max(y, clip.y1), bottom = std::min(y + block.height - 1, clip.y2);
    std::uint8_t* page = drawing();
    for (int py = top; py <= bottom; ++py)
        for (int px = left; px <= right; ++px) {
            const std::uint8_t v = block.at(px - x, py - y);
            std::uint8_t& to = page[offset(px, py)];
            to = mode == PutMode::Overwrite ? v : static_cast<std::uint8_t>(to ^ v);
        }
}

void setPalette(int attribute, int colour) {
    if (attribute < 0 || attribute > 15) raiseError(error::IllegalFunctionCall, "palette attribute " + std::to_string(attribute) + " is not 0..15");
    checkColour(colour, "palette");
    palette[static_cast<std::size_t>(attribute)] = colour;
    shownColours[static_cast<std::size_t>(attribute)] = StandardColours[static_cast<std::size_t>(colour)];
}

const Page& drawingPage() { return pages[0]; }
const Page& visiblePage() { return pages[1]; }

std::uint8_t pixelAt(int page, int x, int y) {
    if (page < 0 || page > 1 || !onPage(x, y))
        raiseError(error::IllegalFunctionCall, "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") of page " + std::to_string(page));
    return pages[static_cast<std::size_t>(page)][pageOffset(x, y)];
}

int paletteColour(int attribute) {
    if (attribute < 0 || attribute > 15) raiseError(error::IllegalFunctionCall, "palette attribute " + std::to_string(attribute) + " is not 0..15");
    return palette[static_cast<std::size_t>(attribute)];
}

const std::array<std::uint32_t, 16>& displayColours() { return shownColours; }

ClipRect currentClip() { return clip; }

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide)
        raiseError(error::IllegalFunctionCall, "canvas of " + std::to_string(width) + "x" + std::to_string(height));
    pixels_.assign(static_cast<std::size_t>(width) * height, 0);
}

std::uint8_t Canvas::at(int x, int y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height_)
        raiseError(error::IllegalFunctionCall, "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") of a canvas");
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

DrawingOnCanvas::DrawingOnCanvas(Canvas& canvas) : savedClip_(clip) {
    target = DrawingTarget{canvas.pixels_.data(), canvas.width_, canvas.height_};
    clip = wholeTarget();
}

DrawingOnCanvas::~DrawingOnCanvas() {
    target = DrawingTarget{pages[0].data(), ScreenWidth, ScreenHeight};
    clip = savedClip_;
}

}  // namespace tessel
