#pragma once
// The status line's strip on the page: a canvas of its own, 320 x
// StatusLineHeight, under the picture's canvas; where there is no room for it
// there, its text in the side panel instead (backends/web/strip_place.h). The
// picture keeps its place either way.
#include "backends/web/web_layout.h"
#include "platform/backend.h"

namespace tessel::web {

// Draws the strip on its canvas and shows it, or hides it (nullptr).
void drawStatusStrip(const StatusStrip* strip);

// Shows the strip's canvas, or its text, as the picture placed on the stage leaves room.
void placeStatusStrip(const StageGeometry& stage, const CanvasPlace& picture);

}  // namespace tessel::web
