/*
 * Turns the bytes of a picture file into one attribute per pixel. Two positions advance together,
 * at through the file and pixel through the sheet; rows get no special treatment, so a run may
 * cross from one into the next.
 */
#include "tools/make_sheet/pcx_decoder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tools/make_sheet/shown_colours.h"

namespace tessel::sheet {

SheetPixels decodePcx(const std::vector<std::uint8_t>& file) {
    SheetPixels sheet{};
    std::size_t at = 128;
    std::size_t pixel = 0;
    // Guards each read below. An empty file already fails on the first call, with 0 pixels.
    auto need = [&](std::size_t offset) {
        if (offset >= file.size())
            throw std::runtime_error("the picture data end after " + std::to_string(pixel) + " of 64000 pixels");
    };
    while (pixel < sheet.size()) {
        need(at);
        const int b = file[at];
        if (b > 192) {
            need(at + 1);
            // For example, bytes 197 and 244 give 197 - 192 = 5 pixels of RunColours[244 - 241],
            // which is 14.
            const int v = file[at + 1];
            int attribute = 0;
            if (v <= 15) attribute = v;
            else if (v >= FirstRunValue) attribute = attributeOfRunValue(v);
            else throw std::runtime_error("run value " + std::to_string(v) + " at byte " + std::to_string(at + 1) +
                                          " is no colour");
            // A run that is longer than the rest of the sheet is cut off at the last pixel.
            for (int k = 0; k < b - 192 && pixel < sheet.size(); ++k) sheet[pixel++] = static_cast<std::uint8_t>(attribute);
            at += 2;
        } else {
            if (b > 15) throw std::runtime_error("byte " + std::to_string(b) + " at offset " + std::to_string(at) +
                                                 " is no colour");
            sheet[pixel++] = static_cast<std::uint8_t>(b);
            at += 1;
        }
    }
    return sheet;
}

std::vector<std::uint8_t> readBinaryFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + " cannot be read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tessel::sheet
