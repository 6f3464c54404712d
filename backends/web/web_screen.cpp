/*
 * Carries the editor's output to the page's elements: pixels to a 2D canvas, closing lines to a
 * text element, and the title and end status to the document and the page's handler. Each C++
 * function hands plain numbers or an address in the program's memory to a JavaScript body, which
 * reads that memory through the heap views before it returns. The canvas context and the image
 * over the pixels are kept on Module between draws.
 */
#include "backends/web/web_screen.h"

#include <emscripten/emscripten.h>

#include <string>

#include "platform/backend.h"

namespace tessel::web {

namespace {

// clang-format off
EM_JS(void, jsShowCanvas, (), {
    document.getElementById("text-screen").hidden = true;
    document.getElementById("screen").hidden = false;
});

// An image over the editor's own pixels, made again only when the memory
// has grown (which moves them); each rectangle goes to the canvas alone, as
// a window's changed rectangles do.
EM_JS(void, jsDrawPixels, (const std::uint8_t* rgba, int width, int height, const int* rects, int count), {
    if (!Module.screenContext) Module.screenContext = document.getElementById("screen").getContext("2d", { alpha: false });
    const image = Module.screenImage;
    if (!image || Module.screenImageAt !== rgba || image.data.buffer !== HEAPU8.buffer) {
        // Growing the memory replaces its buffer and detaches the old one, so a view kept from
        // before could no longer be read; a picture at another address needs a new view too.
        Module.screenImage = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
        Module.screenImageAt = rgba;
    }
    for (let i = 0; i < count; ++i) {
        // Turns a byte address into an index of 32-bit ints: rectangles at address 4096 start at
        // index 1024, the second one at 1028.
        const r = (rects >> 2) + 4 * i;
        // The four ints are taken as left, top, width and height, so PixelRect must keep its
        // fields in that order.
        Module.screenContext.putImageData(Module.screenImage, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]);
    }
});

// Writes five doubles, in the order in which measureStage passes them to StageGeometry; the shift
// by 3 turns the byte address into an index of doubles.
EM_JS(void, jsMeasureStage, (double* out), {
    const box = document.getElementById("stage").getBoundingClientRect();
    HEAPF64[(out >> 3) + 0] = box.left;
    HEAPF64[(out >> 3) + 1] = box.top;
    HEAPF64[(out >> 3) + 2] = box.width;
    HEAPF64[(out >> 3) + 3] = box.height;
    HEAPF64[(out >> 3) + 4] = window.devicePixelRatio || 1;
});

EM_JS(void, jsPlaceCanvas, (double left, double top, double width, double height), {
    const style = document.getElementById("screen").style;
    style.left = left + "px";
    style.top = top + "px";
    style.width = width + "px";
    style.height = height + "px";
});

EM_JS(void, jsShowTextScreen, (), {
    document.getElementById("screen").hidden = true;
    const strip = document.getElementById("status-strip");  // backends/web/web_status_strip.h
    if (strip) strip.hidden = true;
    const text = document.getElementById("text-screen");
    text.textContent = "";
    text.hidden = false;
});

// The editor's text is Latin-1: one byte, one character.
EM_JS(void, jsAddTextLine, (const char* bytes, int length), {
    let line = "";
    for (let i = 0; i < length; ++i) line += String.fromCharCode(HEAPU8[bytes + i]);
    document.getElementById("text-screen").textContent += line + "\n";
});

EM_JS(void, jsSetPageTitle, (const char* bytes, int length), {
    let title = "";
    for (let i = 0; i < length; ++i) title += String.fromCharCode(HEAPU8[bytes + i]);
    document.title = title;
});

EM_JS(void, jsAnnounceEnd, (int status), {
    if (Module.onEditorEnd) Module.onEditorEnd(status);
});

EM_JS(void, jsToggleFullScreen, (), {
    if (document.fullscreenElement) {
        document.exitFullscreen();
    } else {
        // The stage goes full screen rather than the canvas alone, so what else lies on it, such
        // as the status strip, stays visible.
        const stage = document.getElementById("stage");
        // The browser may refuse by rejecting the promise; the empty catch leaves the page as it
        // was, with no unhandled rejection.
        if (stage.requestFullscreen) stage.requestFullscreen().catch(() => {});
    }
});
// clang-format on

}  // namespace

void showCanvas() { jsShowCanvas(); }

void drawPixels(const std::uint8_t* rgba, const std::vector<PixelRect>& rects) {
    static_assert(sizeof(PixelRect) == 4 * sizeof(int), "the page reads a rectangle as four ints");
    // Also keeps front() below from being called on an empty vector, which is undefined.
    if (rects.empty()) return;
    jsDrawPixels(rgba, ScreenWidth, ScreenHeight, &rects.front().x, static_cast<int>(rects.size()));
}

StageGeometry measureStage() {
    double values[5] = {0, 0, 0, 0, 1};
    jsMeasureStage(values);
    return StageGeometry{values[0], values[1], values[2], values[3], values[4]};
}

void placeCanvas(const CanvasPlace& place) { jsPlaceCanvas(place.left, place.top, place.width, place.height); }

void showTextScreen() { jsShowTextScreen(); }

void addTextLine(std::string_view line) { jsAddTextLine(line.data(), static_cast<int>(line.size())); }

void setPageTitle(std::string_view title) { jsSetPageTitle(title.data(), static_cast<int>(title.size())); }

void announceEnd(int status) { jsAnnounceEnd(status); }

void toggleFullScreen() { jsToggleFullScreen(); }

}  // namespace tessel::web
