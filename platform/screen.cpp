/*
 * Passes the program's drawing, palette and page calls on to the installed machine. Pixel work
 * goes to its surface and colours to its palette, while opening the screen and showing a page are
 * asked of the machine itself. Nothing is checked or remembered on the way.
 */
#include "platform/screen.h"

#include "platform/emulated_machine.h"

namespace tessel {

namespace {

// Looked up afresh on each call: a reference kept here would go on naming the old surface once
// another machine was installed.
DrawingSurface& surface() { return installedMachine().surface(); }

}  // namespace

void openScreen() { installedMachine().openScreen(); }

void showPage() { installedMachine().showPage(); }

void setClip(int x1, int y1, int x2, int y2) { surface().setClip(x1, y1, x2, y2); }

void clearClip() { surface().clearClip(); }

void clearScreen() { surface().clearScreen(); }

void setPixel(int x, int y, int colour) { surface().setPixel(x, y, colour); }

void drawLine(int x1, int y1, int x2, int y2, int colour, std::uint16_t style) {
    surface().drawLine(x1, y1, x2, y2, colour, style);
}

void drawBox(int x1, int y1, int x2, int y2, int colour) { surface().drawBox(x1, y1, x2, y2, colour); }

void fillBox(int x1, int y1, int x2, int y2, int colour) { surface().fillBox(x1, y1, x2, y2, colour); }

void floodFill(int x, int y, int paint, int border) { surface().floodFill(x, y, paint, border); }

void floodFill(int x, int y, const FillPattern& paint, int border) { surface().floodFill(x, y, paint, border); }

void captureBlock(int x1, int y1, int x2, int y2, ImageBank& bank, int slot) {
    surface().captureBlock(x1, y1, x2, y2, bank, slot);
}

void putBlock(int x, int y, const ImageBank& bank, int slot, PutMode mode) {
    surface().putBlock(x, y, bank, slot, mode);
}

void putBlockInsideClip(int x, int y, const ImageBank& bank, int slot, PutMode mode) {
    surface().putBlockInsideClip(x, y, bank, slot, mode);
}

// Pages hold attributes, not colours, so after setPalette(4, 1) the pixels of attribute 4 stand
// for standard colour 1 without being drawn again.
void setPalette(int attribute, int colour) { installedMachine().palette().set(attribute, colour); }

// Hands on a reference, not a copy: it must not outlive the surface it came from.
const Page& drawingPage() { return surface().drawingPage(); }

const Page& visiblePage() { return surface().visiblePage(); }

std::uint8_t pixelAt(int page, int x, int y) { return surface().pixelAt(page, x, y); }

int paletteColour(int attribute) { return installedMachine().palette().colour(attribute); }

const std::array<std::uint32_t, 16>& displayColours() { return installedMachine().palette().shown(); }

ClipRect currentClip() { return surface().clip(); }

}  // namespace tessel
