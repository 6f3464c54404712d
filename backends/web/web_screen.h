#pragma once
// The page's side of the picture: the canvas of 320 x 200 that the frames
// are written to, shown scaled by CSS (pixelated), the text screen that the
// editor's closing lines go to, and the full-screen switch. Element ids are
// those of the project's page (backends/web/page/index.html).
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/window_picture.h"

#include "backends/web/web_layout.h"

namespace tessel::web {

// Shows the canvas (and hides the text screen).
void showCanvas();
// Takes the given rectangles of a picture of 320 x 200 pixels, 4 bytes each
// (red, green, blue, 255), to the canvas; the rest of the canvas stays as it
// is. The canvas reads the pixels where they are, without a copy.
void drawPixels(const std::uint8_t* rgba, const std::vector<PixelRect>& rects);
StageGeometry measureStage();
void placeCanvas(const CanvasPlace& place);

// Hides the canvas and shows an empty text screen.
void showTextScreen();
void addTextLine(std::string_view line);
// Tells the page that the editor has ended, so that it can offer to start again.
void announceEnd(int status);

// The page's title, in the browser's tab and window list (Latin-1 bytes).
void setPageTitle(std::string_view title);

// Only from a user's gesture (a key or a click), as browsers require.
void toggleFullScreen();

}  // namespace tessel::web
