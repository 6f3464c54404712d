#include "programs/make_sheet/pcx_encoder.h"

#include "programs/make_sheet/shown_colours.h"

namespace tessel::sheet {
namespace {

constexpr int HeaderSize = 128;
constexpr int LongestRun = 63;

void put16(std::vector<std::uint8_t>& out, std::size_t at, int v) {
    out[at] = static_cast<std::uint8_t>(v & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

void putRgb(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t rgb) {
    out[at] = static_cast<std::uint8_t>(rgb >> 16);
    out[at + 1] = static_cast<std::uint8_t>(rgb >> 8);
    out[at + 2] = static_cast<std::uint8_t>(rgb);
}

std::vector<std::uint8_t> header() {
    std::vector<std::uint8_t> h(HeaderSize, 0);
    h[0] = 10;  // manufacturer
    h[1] = 5;   // version: 256-colour palette at the end
    h[2] = 1;   // run-length encoding
    h[3] = 8;   // bits per pixel and plane
    put16(h, 4, 0);
    put16(h, 6, 0);
    put16(h, 8, SheetWidth - 1);
    put16(h, 10, SheetHeight - 1);
    put16(h, 12, 72);
    put16(h, 14, 72);
    for (int a = 0; a < 16; ++a) putRgb(h, 16 + 3 * static_cast<std::size_t>(a), shownRgb(a));
    h[65] = 1;  // planes
    put16(h, 66, SheetWidth);
    put16(h, 68, 1);  // palette holds colours
    put16(h, 70, SheetWidth);
    put16(h, 72, SheetHeight);
    return h;
}

// The colour each byte value stands for when an image program reads it as a
// palette index: 0..15 the attribute itself, 241..255 the attribute the
// editor's colour table gives it, black for the values never written.
std::vector<std::uint8_t> palette() {
    std::vector<std::uint8_t> p(1 + 256 * 3, 0);
    p[0] = 0x0C;
    for (int v = 0; v < 16; ++v) putRgb(p, 1 + 3 * static_cast<std::size_t>(v), shownRgb(v));
    for (int v = FirstRunValue; v <= 255; ++v)
        putRgb(p, 1 + 3 * static_cast<std::size_t>(v), shownRgb(attributeOfRunValue(v)));
    return p;
}

}  // namespace

std::vector<std::uint8_t> encodePcx(const SheetPixels& sheet) {
    std::vector<std::uint8_t> out = header();
    for (int y = 0; y < SheetHeight; ++y) {
        const std::uint8_t* row = sheet.data() + static_cast<std::size_t>(y) * SheetWidth;
        for (int x = 0; x < SheetWidth;) {
            const int a = row[x];
            int n = 1;
            while (x + n < SheetWidth && n < LongestRun && row[x + n] == a) ++n;
            const auto runValue = runValueFor(a);
            if (runValue && n > 1) {
                out.push_back(static_cast<std::uint8_t>(0xC0 + n));
                out.push_back(static_cast<std::uint8_t>(*runValue));
            } else {
                if (!runValue) n = 1;  // an attribute the table cannot reach goes pixel by pixel
                out.push_back(static_cast<std::uint8_t>(a));
            }
            x += n;
        }
    }
    const auto p = palette();
    out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace tessel::sheet
