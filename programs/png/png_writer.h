#pragma once
// PNG files of the editor's pictures, through libpng: the whole-map pictures
// of tessel-render, the sheet preview, screenshots of failing pixel tests and
// the desktop icons. Every file is written safely: the picture goes to a
// temporary file that replaces the old one only when it is complete, so a
// failure leaves no partial picture.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessel::png {

// Empty when the picture was written, else why not, as
// "ERROR 70: PERMISSION DENIED" in the editor's error codes and texts.
using WriteFailure = std::optional<std::string>;

// rgb: width * height pixels as 0x00RRGGBB, row by row. Returns false when the
// file cannot be written (writeRgbFile says why).
bool writeRgb(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgb);
WriteFailure writeRgbFile(const std::string& path, int width, int height, const std::vector<std::uint32_t>& rgb);

// A paletted picture: width * height attributes 0..15, row by row, shown in
// the 16 colours (0x00RRGGBB), each pixel enlarged to a scale x scale square.
WriteFailure writeAttributes(const std::string& path, int width, int height, const std::uint8_t* attributes,
                             const std::array<std::uint32_t, 16>& colours, int scale = 1);

// A PNG read back as 0x00RRGGBB pixels (for comparing pictures in tests).
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const RgbPicture&) const = default;
};
// Empty when the file is missing or is not a PNG.
std::optional<RgbPicture> readRgb(const std::string& path);

}  // namespace tessel::png
