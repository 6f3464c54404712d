#pragma once
// A bare 320 x 200 page of attributes with the few drawing operations the
// preview needs to stage a sample screen from the sheet's pictures. It
// follows the editor's rules for putting pictures (opaque or exclusive or)
// and dotted lines, without a clip.
#include <cstdint>
#include <string>
#include <vector>

#include "app/sheet_layout.h"
#include "tools/make_sheet/sheet_compose.h"

namespace tessel::preview {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

// Cuts one rectangle of the layout out of the sheet.
Picture cut(const sheet::SheetPixels& sheet, BankId bank, int slot);

class MockPage {
public:
    MockPage() : pixels_(sheet::SheetWidth * sheet::SheetHeight, 0) {}
    void set(int x, int y, int attribute);
    int get(int x, int y) const;
    void put(int x, int y, const Picture& p, bool exclusiveOr);
    void line(int x1, int y1, int x2, int y2, int attribute, std::uint16_t style = 0xFFFF);
    void box(int x1, int y1, int x2, int y2, int attribute);
    void fill(int x1, int y1, int x2, int y2, int attribute);
    // Fills the area around (x, y) bounded by the border attribute.
    void floodFill(int x, int y, int attribute, int border);
    // Writes the page through the colours the editor shows, scaled up.
    bool writePng(const std::string& path, int scale) const;

private:
    std::vector<std::uint8_t> pixels_;
};

}  // namespace tessel::preview
