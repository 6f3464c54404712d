#pragma once
// The paletted drawing surface: 320 x 200 pixels of attributes 0..15 on two
// pages. Page 0 is drawn on and never seen; page 1 is what the screen shows.
// Coordinates are absolute pixels, (0,0) top left, corners inclusive.
// These are the program's calls on the installed machine's surface and
// palette (platform/emulated_machine.h).
#include <array>
#include <cstdint>

#include "platform/backend.h"
#include "platform/drawing_surface.h"
#include "platform/image_bank.h"
#include "platform/palette.h"

namespace tessel {

void openScreen();  // drawing page 0, visible page 1, both cleared
void showPage();    // copies page 0 to page 1 (clip ignored) and presents it
void setClip(int x1, int y1, int x2, int y2);
void clearClip();
void clearScreen();  // the clip rectangle (or the page) to attribute 0
void setPixel(int x, int y, int colour);
void drawLine(int x1, int y1, int x2, int y2, int colour, std::uint16_t style = 0xFFFF);
void drawBox(int x1, int y1, int x2, int y2, int colour);
void fillBox(int x1, int y1, int x2, int y2, int colour);
void floodFill(int x, int y, int paint, int border);
void floodFill(int x, int y, const FillPattern& paint, int border);
void captureBlock(int x1, int y1, int x2, int y2, ImageBank& bank, int slot);
void putBlock(int x, int y, const ImageBank& bank, int slot, PutMode mode);
// Like putBlock, but only the part of the block inside the clip is drawn and
// nothing is refused: for the few pictures that reach past their own square.
void putBlockInsideClip(int x, int y, const ImageBank& bank, int slot, PutMode mode);
void setPalette(int attribute, int colour);

// Read access for the presentation layer, tests and tools.
const Page& drawingPage();  // page 0
const Page& visiblePage();  // page 1
std::uint8_t pixelAt(int page, int x, int y);
int paletteColour(int attribute);                       // the standard colour 0..15 shown
const std::array<std::uint32_t, 16>& displayColours();  // RGB of attributes 0..15 as shown

ClipRect currentClip();  // the page itself when no clip is set

}  // namespace tessel
