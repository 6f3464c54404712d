#include "backends/web/web_status_strip.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <vector>

#include "backends/web/strip_place.h"
#include "platform/screen.h"

namespace tessel::web {

namespace {

// clang-format off
// The strip's canvas is made at its first use, beside the picture's.
EM_JS(void, jsDrawStrip, (const std::uint8_t* rgba, int width, int height), {
    let strip = document.getElementById("status-strip");
    if (!strip) {
        strip = document.createElement("canvas");
        strip.id = "status-strip";
        strip.width = width;
        strip.height = height;
        document.getElementById("stage").appendChild(strip);
    }
    const pixels = new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4).buffer);
    strip.getContext("2d", { alpha: false }).putImageData(new ImageData(pixels, width, height), 0, 0);
    strip.hidden = false;
});

EM_JS(void, jsHideStrip, (), {
    const strip = document.getElementById("status-strip");
    if (strip) strip.hidden = true;
});

// Under the picture, absolutely placed on the stage; or at the end of the
// side panel, as wide as it.
EM_JS(void, jsPlaceStrip, (int underPicture, double left, double top, double width, double height), {
    const strip = document.getElementById("status-strip");
    if (!strip) return;
    const home = document.getElementById(underPicture ? "stage" : "side");
    if (strip.parentElement !== home) home.appendChild(strip);
    strip.className = underPicture ? "" : "in-side";
    strip.style.left = underPicture ? left + "px" : "";
    strip.style.top = underPicture ? top + "px" : "";
    strip.style.width = underPicture ? width + "px" : "";
    strip.style.height = underPicture ? height + "px" : "";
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
    jsDrawStrip(rgba.data(), ScreenWidth, StatusLineHeight);
    placeStatusStrip(lastStage, lastPicture);
}

void placeStatusStrip(const StageGeometry& stage, const CanvasPlace& picture) {
    lastStage = stage;
    lastPicture = picture;
    const StripPlace strip = stripPlace(stage, picture);
    jsPlaceStrip(strip.underPicture ? 1 : 0, strip.place.left, strip.place.top, strip.place.width, strip.place.height);
}

}  // namespace tessel::web
