#pragma once
// Where the editor's canvas sits in the page, and the way back from a pointer
// position of the page to mouse units. The stage is the page's area for the
// picture; the picture is scaled in device pixels (so a whole factor stays
// crisp on a high-density screen) and letterboxed in it.
#include "platform/picture_fit.h"

namespace tessel::web {

// The stage as the page measures it, in CSS pixels of the page's client area.
struct StageGeometry {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double pixelRatio = 1;  // device pixels per CSS pixel
};

// The canvas's place inside the stage, in CSS pixels.
struct CanvasPlace {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The picture's box inside the stage, in device pixels.
PictureBox stagePictureBox(const StageGeometry& stage);
CanvasPlace canvasPlace(const StageGeometry& stage);

// Whether a client position (CSS pixels, as mouse events give it) is on the stage.
bool onStage(const StageGeometry& stage, double clientX, double clientY);

// The mouse units of a client position; outside the picture, its nearest edge.
MouseUnits unitsAtClient(const StageGeometry& stage, double clientX, double clientY);

}  // namespace tessel::web
