#pragma once
// Where the page shows the status line's strip. The picture keeps its place
// and size on the stage (a whole factor of 320 x 200 in device pixels), so
// the strip goes right under it, centred, at the picture's scale or the
// largest whole scale below it that the stage still has room for; where
// there is no room even at scale 1 (the picture fills the stage's height),
// its text goes to the side panel instead.
#include "backends/web/web_layout.h"

namespace tessel::web {

struct StripPlace {
    bool underPicture = false;  // false: as text in the side panel
    CanvasPlace place;          // under the picture, in the stage's CSS pixels
};

StripPlace stripPlace(const StageGeometry& stage, const CanvasPlace& picture);

}  // namespace tessel::web
