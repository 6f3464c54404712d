#pragma once
// A drawing page as a person sees it: through the colours on show, each
// pixel a scale x scale square.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "tools/png/png_writer.h"

namespace tessel::png {

inline bool writePage(int page, const std::string& path, int scale = 1) {
    const auto& colours = displayColours();
    const int width = ScreenWidth * scale, height = ScreenHeight * scale;
    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgb[static_cast<std::size_t>(y * width + x)] = colours[pixelAt(page, x / scale, y / scale) & 15];
    return writeRgb(path, width, height, rgb);
}

}  // namespace tessel::png
