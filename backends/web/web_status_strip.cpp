#include "backends/web/web_status_strip.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <vector>

#include "backends/web/strip_place.h"
#include "platform/screen.h"

namespace tessel::web {

namespace {

// clang-format off
// The strip's canvas is made at its first use, beside the picture's, and so is
// the side panel's text of it.
EM_JS(void, jsDrawStrip, (const std::uint8_t* rgba, int width, int height, const char* text), {
    let strip = document.getElementById("status-strip");
    if (!strip) {
        strip = document.createElement("canvas");
        strip.id = "status-strip";
        strip.width = width;
        strip.height = height;
        strip.hidden = true;
        document.getElementById("stage").appendChild(strip);
    }
    let lines = document.getElementById("status-text");
    if (!lines) {
        lines = document.createElement("pre");
        lines.id = "status-text";
        lines.hidden = true;
        document.getElementById("side").appendChild(lines);
    }
    const pixels = new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4).buffer);
    strip.getContext("2d", { alpha: false }).putImageData(new ImageData(pixels, width, height), 0, 0);
    // The narrow panel takes the line's fields (two blanks apart) one a line.
    const shown = UTF8ToString(text).split("\n").flatMap(line => line.trimEnd().split(/ {2,}/));
    while (shown.length > 0 && shown[shown.length - 1] === "") shown.pop();
    lines.textContent = shown.join("\n");
    Module.statusLineShown = true;
});

EM_JS(void, jsHideStrip, (), {
    Module.statusLineShown = false;
    for (const id of ["status-strip", "status-text"]) {
        const element = document.getElementById(id);
        if (element) element.hidden = true;
    }
});

// The picture of the line under the picture, absolutely placed on the stage;
// or, where it would have to shrink below its own size, its text at the end
// of the side panel.
EM_JS(void, jsPlaceStrip, (int underPicture, double left, double top, double width, double height), {
    const strip = document.getElementById("status-strip");
    const lines = document.getElementById("status-text");
    if (!strip || !lines) return;
    strip.hidden = !Module.statusLineShown || !underPicture;
    lines.hidden = !Module.statusLineShown || Boolean(underPicture);
    if (!underPicture) return;
    strip.style.left = left + "px";
    strip.style.top = top + "px";
    strip.style.width = width + "px";
    strip.style.height = height + "px";
});
// clang-format on

StageGeometry lastStage;
CanvasPlace lastPicture;

}  // namespace

void drawStatusStrip(const StatusStrip* strip) {
    if (!strip) {
        jsHideStrip();
        return;
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(ScreenWidth) * StatusLineHeight * 4);
    for (std::size_t i = 0; i < rgba.size() / 4; ++i) {
        const std::uint32_t rgb = (*strip->colours)[strip->attributes[i] & 15];
        rgba[4 * i] = static_cast<std::uint8_t>(rgb >> 16);
        rgba[4 * i + 1] = static_cast<std::uint8_t>(rgb >> 8);
        rgba[4 * i + 2] = static_cast<std::uint8_t>(rgb);
        rgba[4 * i + 3] = 255;
    }
    jsDrawStrip(rgba.data(), ScreenWidth, StatusLineHeight, strip->text.c_str());
    placeStatusStrip(lastStage, lastPicture);
}

void placeStatusStrip(const StageGeometry& stage, const CanvasPlace& picture) {
    lastStage = stage;
    lastPicture = picture;
    const StripPlace strip = stripPlace(stage, picture);
    jsPlaceStrip(strip.underPicture ? 1 : 0, strip.place.left, strip.place.top, strip.place.width, strip.place.height);
}

}  // namespace tessel::web
