#include "platform/canvas.h"

#include <string>

#include "platform/emulated_machine.h"
#include "platform/error_codes.h"
#include "platform/service_error.h"

namespace tessel {

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide)
        raiseError(error::IllegalFunctionCall, "canvas of " + std::to_string(width) + "x" + std::to_string(height));
    pixels_.assign(static_cast<std::size_t>(width) * height, 0);
}

std::uint8_t Canvas::at(int x, int y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height_)
        raiseError(error::IllegalFunctionCall,
                   "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") of a canvas");
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

DrawingOnCanvas::DrawingOnCanvas(Canvas& canvas) : savedClip_(currentClip()) {
    installedMachine().surface().drawOn(canvas.pixels_.data(), canvas.width_, canvas.height_);
}

DrawingOnCanvas::~DrawingOnCanvas() { installedMachine().surface().drawOnPage(savedClip_); }

}  // namespace tessel
