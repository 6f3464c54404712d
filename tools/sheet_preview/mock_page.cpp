/*
 * Keeps a page of attributes in memory, draws on it and turns it into a PNG. The drawing methods
 * all end in set, which drops points off the page, so shapes may hang over an edge. Colours come
 * in with writePng; until then a pixel is an attribute from 0 to 15.
 */
#include "tools/sheet_preview/mock_page.h"

#include <cstdlib>
#include <vector>

#include "tools/make_sheet/shown_colours.h"
#include "tools/png/png_writer.h"

namespace tessel::preview {

using sheet::SheetHeight;
using sheet::SheetWidth;

Picture cut(const sheet::SheetPixels& sheet, BankId bank, int slot) {
    for (const SheetRect& r : SheetLayout) {
        if (r.bank != bank || r.slot != slot) continue;
        Picture p{r.width(), r.height(), {}};
        // Both corners belong to the rectangle, and the pixels are stored row by row, as put reads
        // them.
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x) p.pixels.push_back(sheet[static_cast<std::size_t>(y * SheetWidth + x)]);
        return p;
    }
    // A slot missing from the layout gives a 0 x 0 picture, for which put draws nothing.
    return {};
}

void MockPage::set(int x, int y, int attribute) {
    if (x < 0 || y < 0 || x >= SheetWidth || y >= SheetHeight) return;
    pixels_[static_cast<std::size_t>(y * SheetWidth + x)] = static_cast<std::uint8_t>(attribute & 15);
}

int MockPage::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= SheetWidth || y >= SheetHeight) return -1;
    return pixels_[static_cast<std::size_t>(y * SheetWidth + x)];
}

// With exclusiveOr, a picture put on attribute 0 shows unchanged, and putting it twice at one
// place restores the page.
void MockPage::put(int x, int y, const Picture& p, bool exclusiveOr) {
    for (int j = 0; j < p.height; ++j)
        for (int i = 0; i < p.width; ++i) {
            const int v = p.pixels[static_cast<std::size_t>(j * p.width + i)];
            if (get(x + i, y + j) < 0) continue;
            set(x + i, y + j, exclusiveOr ? get(x + i, y + j) ^ v : v);
        }
}

void MockPage::line(int x1, int y1, int x2, int y2, int attribute, std::uint16_t style) {
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int k = 0; k <= steps; ++k) {
        // The style's top bit belongs to the first pixel, so 0xAAAA draws k = 0, 2, 4 and so on.
        if (!(style & (0x8000 >> (k % 16)))) continue;
        // When both ends are the same point, steps is 0 and must not become a divisor.
        const int x = steps ? x1 + (x2 - x1) * k / steps : x1;
        const int y = steps ? y1 + (y2 - y1) * k / steps : y1;
        set(x, y, attribute);
    }
}

void MockPage::box(int x1, int y1, int x2, int y2, int attribute) {
    line(x1, y1, x2, y1, attribute);
    line(x1, y2, x2, y2, attribute);
    line(x1, y1, x1, y2, attribute);
    line(x2, y1, x2, y2, attribute);
}

void MockPage::fill(int x1, int y1, int x2, int y2, int attribute) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) set(x, y, attribute);
}

void MockPage::floodFill(int x, int y, int attribute, int border) {
    std::vector<std::pair<int, int>> todo{{x, y}};
    std::vector<bool> seen(pixels_.size(), false);
    while (!todo.empty()) {
        auto [px, py] = todo.back();
        todo.pop_back();
        const int v = get(px, py);
        if (v < 0 || v == border) continue;
        const std::size_t at = static_cast<std::size_t>(py * SheetWidth + px);
        // A filled pixel may still differ from the border, so without this test it would be filled
        // again and the loop would not end.
        if (seen[at]) continue;
        seen[at] = true;
        set(px, py, attribute);
        todo.insert(todo.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
    }
}

bool MockPage::writePng(const std::string& path, int scale) const {
    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(SheetWidth * scale * SheetHeight * scale));
    for (int y = 0; y < SheetHeight * scale; ++y)
        for (int x = 0; x < SheetWidth * scale; ++x)
            rgb[static_cast<std::size_t>(y * SheetWidth * scale + x)] = sheet::shownRgb(get(x / scale, y / scale));
    return png::writeRgb(path, SheetWidth * scale, SheetHeight * scale, rgb);
}

}  // namespace tessel::preview
