#pragma once
// The status line's strip on the page: a canvas of its own, 320 x
// StatusLineHeight, under the picture's canvas or in the side panel
// (backends/web/strip_place.h). The picture keeps its place either way.
#include "backends/web/web_layout.h"
#include "platform/backend.h"

namespace tessel::web {

// Draws the strip on its canvas and shows it, or hides it (nullptr).
void drawStatusStrip(const StatusStrip* strip);

// Puts the strip's canvas where it goes for the picture placed on the stage.
void placeStatusStrip(const StageGeometry& stage, const CanvasPlace& picture);

}  // namespace tessel::web
