/*
 * Writes page 0, or for any other number the visible page, as an indexed PNG, reducing failure
 * text to false.
 */
#include "programs/png/page_png.h"

#include "platform/screen.h"

namespace tessel::png {

bool writePage(int page, const std::string& path, int scale) {
    const Page& pixels = page == 0 ? drawingPage() : visiblePage();
    return !writeAttributes(path, ScreenWidth, ScreenHeight, pixels.data(), displayColours(), scale).has_value();
}

}  // namespace tessel::png
