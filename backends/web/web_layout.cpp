/*
 * Works out one picture box in device pixels from the stage's CSS size, then uses it both ways:
 * divided by the pixel ratio to place the canvas, and as the frame in which a mouse position,
 * scaled by the same ratio, becomes mouse units.
 */
#include "backends/web/web_layout.h"

#include <algorithm>
#include <cmath>

namespace tessel::web {

namespace {

double ratioOf(const StageGeometry& stage) { return stage.pixelRatio > 0 ? stage.pixelRatio : 1.0; }

int devicePixels(double cssPixels, double ratio) {
    // The clamp must come before the cast, which is undefined for a value outside int. Part pixels
    // are dropped: 100.5 at ratio 1.5 is 150.75, so 150.
    return static_cast<int>(std::floor(std::clamp(cssPixels * ratio, 0.0, 1e7)));
}

}  // namespace

PictureBox stagePictureBox(const StageGeometry& stage) {
    const double ratio = ratioOf(stage);
    return pictureBoxIn(devicePixels(stage.width, ratio), devicePixels(stage.height, ratio));
}

CanvasPlace canvasPlace(const StageGeometry& stage) {
    const double ratio = ratioOf(stage);
    const PictureBox box = stagePictureBox(stage);
    return CanvasPlace{box.x / ratio, box.y / ratio, box.width / ratio, box.height / ratio};
}

bool onStage(const StageGeometry& stage, double clientX, double clientY) {
    return clientX >= stage.left && clientX < stage.left + stage.width && clientY >= stage.top &&
           clientY < stage.top + stage.height;
}

MouseUnits unitsAtClient(const StageGeometry& stage, double clientX, double clientY) {
    // Mouse events give whole CSS pixels: the pointer is at the middle of one.
    const double ratio = ratioOf(stage);
    // With the stage's left at 10 and ratio 2, client x 10 becomes (10 - 10 + 0.5) * 2 = 1 device
    // pixel from the stage's edge.
    return mouseUnitsAt((clientX - stage.left + 0.5) * ratio, (clientY - stage.top + 0.5) * ratio,
                        stagePictureBox(stage));
}

}  // namespace tessel::web
