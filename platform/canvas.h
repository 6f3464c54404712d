#pragma once
// An in-memory picture of any size that the drawing operations of
// platform/screen.h can draw on instead of the drawing page: the whole map
// is larger than the screen. The pages and the palette are not touched.
#include <cstdint>
#include <vector>

#include "platform/screen.h"

namespace tessel {

class Canvas {
public:
    static constexpr int MaxSide = 4096;
    // All attribute 0. Raises error 5 outside 1..MaxSide.
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t at(int x, int y) const;                                 // raises error 5 outside the canvas
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }  // row by row

private:
    friend class DrawingOnCanvas;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

// While it lives, every drawing operation draws on the canvas, with the clip
// set to the whole canvas; afterwards drawing goes to the drawing page again
// with the clip it had. Not nestable.
class DrawingOnCanvas {
public:
    explicit DrawingOnCanvas(Canvas& canvas);
    ~DrawingOnCanvas();
    DrawingOnCanvas(const DrawingOnCanvas&) = delete;
    DrawingOnCanvas& operator=(const DrawingOnCanvas&) = delete;

private:
    ClipRect savedClip_;
};

}  // namespace tessel
