/*
 * Computes where the picture and an optional strip lie in an area, and maps points of that area
 * back to mouse units. The box from pictureBoxIn or pictureBoxAbove is what stripBoxBelow and
 * mouseUnitsAt work from, so both must be given the box currently in use.
 */
#include "platform/picture_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/backend.h"

namespace tessel {

namespace {
constexpr int MouseUnitsWide = 2 * ScreenWidth;  // x runs 0..639
// How far inside the screen's border a parked pointer stays at the least.
constexpr int ParkMarginX = 16;  // mouse units (8 pixels)
constexpr int ParkMarginY = 8;
}  // namespace

// The tighter direction decides: 1000 x 500 gives min(3, 2) = 2. An area too small would give 0,
// raised to 1, which is why pictureBoxIn tests the size first.
int wholeScaleFor(int width, int height) { return std::max(1, std::min(width / ScreenWidth, height / ScreenHeight)); }

PictureBox pictureBoxIn(int width, int height) {
    int w, h;
    if (width >= ScreenWidth && height >= ScreenHeight) {
        const int scale = wholeScaleFor(width, height);
        w = ScreenWidth * scale;
        h = ScreenHeight * scale;
    } else {
        // One factor for both directions keeps the proportions: 160 x 200 gives 0.5, a 160 x 100
        // picture at (0, 50).
        const double shrink =
            std::min(static_cast<double>(width) / ScreenWidth, static_cast<double>(height) / ScreenHeight);
        w = std::max(1, static_cast<int>(ScreenWidth * shrink));
        h = std::max(1, static_cast<int>(ScreenHeight * shrink));
    }
    return PictureBox{(width - w) / 2, (height - h) / 2, w, h};
}

PictureBox pictureBoxAbove(int width, int height, int stripRows) {
    if (stripRows <= 0) return pictureBoxIn(width, height);
    // Picture and strip must fit together: 640 x 400 with 8 rows allows only scale 1, since 400 /
    // 208 is 1, and the picture sits at (160, 96).
    const int tall = ScreenHeight + stripRows;
    int w, h, strip;
    if (width >= ScreenWidth && height >= tall) {
        const int scale = std::max(1, std::min(width / ScreenWidth, height / tall));
        w = ScreenWidth * scale;
        h = ScreenHeight * scale;
        strip = stripRows * scale;
    } else {
        const double shrink = std::min(static_cast<double>(width) / ScreenWidth, static_cast<double>(height) / tall);
        w = std::max(1, static_cast<int>(ScreenWidth * shrink));
        h = std::max(1, static_cast<int>(ScreenHeight * shrink));
        strip = static_cast<int>(stripRows * shrink);
    }
    return PictureBox{(width - w) / 2, std::max(0, (height - h - strip) / 2), w, h};
}

PictureBox stripBoxBelow(const PictureBox& picture, int stripRows) {
    return PictureBox{picture.x, picture.y + picture.height, picture.width, picture.height * stripRows / ScreenHeight};
}

MouseUnits mouseUnitsAt(double x, double y, const PictureBox& box) {
    // A box at x 160, 320 wide, maps x 170.5 to 21. The width is held to at least 1 against
    // division by zero.
    const double ox = (x - box.x) * MouseUnitsWide / std::max(1, box.width);
    const double oy = (y - box.y) * ScreenHeight / std::max(1, box.height);
    // Clamped as reals first: a point far outside must not overflow the int.
    return MouseUnits{static_cast<int>(std::floor(std::clamp(ox, 0.0, MouseUnitsWide - 1.0))),
                      static_cast<int>(std::floor(std::clamp(oy, 0.0, ScreenHeight - 1.0)))};
}

MouseUnits awayFromBorder(MouseUnits at) {
    // Leaves x in 16..623 and y in 8..191.
    return MouseUnits{std::clamp(at.x, ParkMarginX, MouseUnitsWide - 1 - ParkMarginX),
                      std::clamp(at.y, ParkMarginY, ScreenHeight - 1 - ParkMarginY)};
}

}  // namespace tessel
