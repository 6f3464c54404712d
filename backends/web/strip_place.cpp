/*
 * Works out in device pixels which whole scale the strip can have under the picture, then converts
 * its place back to CSS pixels.
 */
#include "backends/web/strip_place.h"

#include <algorithm>
#include <cmath>

#include "platform/backend.h"
#include "platform/screen.h"

namespace tessel::web {

StripPlace stripPlace(const StageGeometry& stage, const CanvasPlace& picture) {
    const double ratio = stage.pixelRatio > 0 ? stage.pixelRatio : 1.0;
    const double pictureScale = std::round(picture.width * ratio / ScreenWidth);
    const double room = std::max(0.0, stage.height - picture.top - picture.height) * ratio;
    // At ratio 2 a picture 640 wide has scale 4; room for 3.5 strip heights lowers the strip to 3,
    // making it 480 wide and 80 further right.
    const double scale = std::min(pictureScale, std::floor(room / StatusLineHeight));
    if (scale < 1) return StripPlace{};
    const double width = ScreenWidth * scale / ratio;
    return StripPlace{true, CanvasPlace{picture.left + (picture.width - width) / 2, picture.top + picture.height, width,
                                        StatusLineHeight * scale / ratio}};
}

}  // namespace tessel::web
