/*
 * Draws frames and the status strip into the window's surface and tells SDL which rectangles to
 * show. Each drawing method asks target() for the pixels, locks the surface if it must be, places
 * the picture, writes, unlocks and then calls send(). The size and strip state of the last full
 * layout are remembered, so present() can tell when the surroundings must be painted again. The
 * strip is kept as a copy, which lets a later redraw paint it without the caller.
 */
#include "backends/sdl/sdl_window_surface.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/picture_fit.h"

namespace tessel::sdl {

WindowSurface::~WindowSurface() {
    // The window's own surface belongs to SDL; the shadow is the one surface owned here.
    if (shadow_) SDL_FreeSurface(shadow_);
}

bool WindowSurface::usable() {
    SDL_Surface* surface = nullptr;
    WindowPixels pixels{};
    return target(pixels, surface);
}

bool WindowSurface::target(WindowPixels& pixels, SDL_Surface*& surface) {
    // A resize makes SDL's earlier surface invalid, so the pointer is fetched for each use and not
    // kept.
    surface = SDL_GetWindowSurface(window_);
    if (!surface) return false;
    SDL_Surface* drawn = surface;
    if (surface->format->BytesPerPixel != 4) {
        // The shadow lives on while the size matches, because a partial update relies on the rest
        // of its pixels still being there.
        if (!shadow_ || shadow_->w != surface->w || shadow_->h != surface->h) {
            if (shadow_) SDL_FreeSurface(shadow_);
            shadow_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
            if (!shadow_) return false;
        }
        drawn = shadow_;
    }
    // WindowPixels counts its pitch in pixels, SDL in bytes: a pitch of 3200 bytes becomes 800.
    pixels = WindowPixels{static_cast<std::uint32_t*>(drawn->pixels), drawn->w, drawn->h, drawn->pitch / 4};
    return true;
}

// Callers unlock the surface first, since SDL does not blit to a locked one. Rectangles are in
// window pixels, and the same ones serve for the blit from the shadow and for the update.
void WindowSurface::send(SDL_Surface* surface, const std::vector<PixelRect>& rects) {
    std::vector<SDL_Rect> sdlRects;
    sdlRects.reserve(rects.size());
    for (const PixelRect& r : rects) sdlRects.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
    if (shadow_ && surface != shadow_ && surface->format->BytesPerPixel != 4) {
        for (SDL_Rect r : sdlRects) {
            // SDL writes the clipped result into the destination rectangle, so it gets a copy and
            // the list for the update stays as it was.
            SDL_Rect to = r;
            SDL_BlitSurface(shadow_, &r, surface, &to);
        }
    }
    if (!sdlRects.empty()) SDL_UpdateWindowSurfaceRects(window_, sdlRects.data(), static_cast<int>(sdlRects.size()));
}

std::array<std::uint32_t, 16> WindowSurface::pixelValues(const std::array<std::uint32_t, 16>& colours,
                                                         const SDL_PixelFormat* format) {
    std::array<std::uint32_t, 16> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::uint32_t rgb = colours[i];
        // Each cast keeps the low byte of the shifted value: 0x00AA5500 gives AA, 55 and 00.
        values[i] =
            SDL_MapRGB(format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb));
    }
    return values;
}

WindowPixels WindowSurface::pictureArea(const WindowPixels& window, SDL_Rect& box) {
    // Without a strip the picture places itself in the whole window, as it always has.
    if (strip_.empty()) {
        box = SDL_Rect{0, 0, window.width, window.height};
        return window;
    }
    const PictureBox at = pictureBoxAbove(window.width, window.height, strip_.empty() ? 0 : StatusLineHeight);
    box = SDL_Rect{at.x, at.y, at.width, at.height};
    // The result is a view into the same pixels, so it keeps the window's pitch. With a pitch of
    // 800 and the picture at x 20, y 10, it starts 8020 pixels in.
    return WindowPixels{window.pixels + static_cast<std::ptrdiff_t>(at.y) * window.pitch + at.x, at.width, at.height,
                        window.pitch};
}

// The black covers the picture's place too, so the picture has to be drawn again afterwards.
void WindowSurface::writeAroundPicture(const WindowPixels& window, const SDL_Rect& box) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // This must pick the same surface as target() did, or the black would be in the wrong pixel
    // format.
    const SDL_PixelFormat* format = shadow_ && surface && surface->format->BytesPerPixel != 4 ? shadow_->format
                                    : surface                                                 ? surface->format
                                                                                              : nullptr;
    if (format == nullptr) return;
    const std::uint32_t black = SDL_MapRGB(format, 0, 0, 0);
    for (int y = 0; y < window.height; ++y)
        std::fill_n(window.pixels + static_cast<std::ptrdiff_t>(y) * window.pitch, window.width, black);
    if (!strip_.empty()) writeStrip(window, box, format);
}

PictureBox WindowSurface::writeStrip(const WindowPixels& window, const SDL_Rect& box, const SDL_PixelFormat* format) {
    const std::array<std::uint32_t, 16> values = pixelValues(stripColours_, format);
    const PictureBox strip = stripBoxBelow(PictureBox{box.x, box.y, box.w, box.h}, StatusLineHeight);
    // A strip reaching past the bottom of the window is cut off there; the scale still follows its
    // full height.
    const int rows = std::min(strip.height, window.height - strip.y);
    // The strip is scaled on every change of the line, while the pointer
    // moves: the source column of each window column is worked out once,
    // and a window row that scales the same source row as the one above is
    // a copy of it.
    if (stripColumns_.size() != static_cast<std::size_t>(std::max(0, strip.width))) {
        // The table depends on the width alone, so an unchanged width keeps it. For a strip 640
        // wide and a ScreenWidth of 320, column 5 reads source column 2.
        stripColumns_.resize(static_cast<std::size_t>(std::max(0, strip.width)));
        for (int x = 0; x < strip.width; ++x)
            stripColumns_[static_cast<std::size_t>(x)] = static_cast<std::uint16_t>(x * ScreenWidth / strip.width);
    }
    int previousSource = -1;
    const std::uint32_t* previousRow = nullptr;
    for (int y = 0; y < rows; ++y) {
        // At twice the source height, rows 0 and 1 both give source row 0, and the second is
        // copied from the first.
        const int source = y * StatusLineHeight / strip.height;
        std::uint32_t* to = window.pixels + static_cast<std::ptrdiff_t>(strip.y + y) * window.pitch + strip.x;
        if (source == previousSource && previousRow) {
            std::memcpy(to, previousRow, static_cast<std::size_t>(strip.width) * sizeof(std::uint32_t));
        } else {
            const std::uint8_t* from = strip_.data() + static_cast<std::size_t>(source) * ScreenWidth;
            // The mask keeps the index within the 16 colours.
            for (int x = 0; x < strip.width; ++x)
                to[x] = values[from[stripColumns_[static_cast<std::size_t>(x)]] & 0x0F];
        }
        previousSource = source;
        previousRow = to;
    }
    // The row count is negative when the strip starts below the window; the caller then gets a
    // height of 0.
    return PictureBox{strip.x, strip.y, strip.width, std::max(0, rows)};
}

void WindowSurface::present(const Frame& frame) {
    SDL_Surface* surface = nullptr;
    WindowPixels pixels{};
    if (!target(pixels, surface)) return;
    const SDL_PixelFormat* format = shadow_ && surface->format->BytesPerPixel != 4 ? shadow_->format : surface->format;
    const std::array<std::uint32_t, 16> values = pixelValues(*frame.colours, format);
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    SDL_Rect box{};
    const WindowPixels area = pictureArea(pixels, box);
    // The remembered sizes start at -1, so the first frame counts as a new layout.
    const bool relaid =
        pixels.width != laidOutWidth_ || pixels.height != laidOutHeight_ || laidOutWithStrip_ != stripShown();
    if (relaid) {
        writeAroundPicture(pixels, box);
        // The black has wiped the old picture, so drawing just the differences from the frame
        // before would leave holes.
        picture_.invalidate();
        laidOutWidth_ = pixels.width;
        laidOutHeight_ = pixels.height;
        laidOutWithStrip_ = stripShown();
    }
    std::vector<PixelRect> rects = picture_.present(frame, values, SDL_MapRGB(format, 0, 0, 0), area);
    // The picture reports rectangles relative to its own area, and send() needs them relative to
    // the window.
    for (PixelRect& r : rects) {
        r.x += box.x;
        r.y += box.y;
    }
    // The bars and the strip changed as well, which the picture's rectangles do not cover.
    if (relaid) rects = {PixelRect{0, 0, pixels.width, pixels.height}};
    if (locked) SDL_UnlockSurface(surface);
    send(surface, rects);
}

void WindowSurface::redraw() {
    SDL_Surface* surface = nullptr;
    WindowPixels pixels{};
    if (!target(pixels, surface)) return;
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    SDL_Rect box{};
    const WindowPixels area = pictureArea(pixels, box);
    // This comes before the picture, which it would otherwise paint over.
    writeAroundPicture(pixels, box);
    picture_.redraw(area);
    laidOutWidth_ = pixels.width;
    laidOutHeight_ = pixels.height;
    laidOutWithStrip_ = stripShown();
    if (locked) SDL_UnlockSurface(surface);
    send(surface, {PixelRect{0, 0, pixels.width, pixels.height}});
}

void WindowSurface::showStrip(const StatusStrip* strip) {
    const bool wasShown = stripShown();
    if (strip == nullptr) {
        strip_.clear();
    } else {
        strip_.assign(strip->attributes, strip->attributes + ScreenWidth * StatusLineHeight);
        stripColours_ = *strip->colours;
    }
    // A strip that appears or goes away moves the picture, so everything is laid out again.
    if (wasShown != stripShown() || !picture_.hasFrame()) {
        redraw();
        return;
    }
    // Only the strip's own pixels change.
    SDL_Surface* surface = nullptr;
    WindowPixels pixels{};
    if (!target(pixels, surface)) return;
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    SDL_Rect box{};
    // Called for the box alone, which places the strip.
    pictureArea(pixels, box);
    const PictureBox at =
        writeStrip(pixels, box, shadow_ && surface->format->BytesPerPixel != 4 ? shadow_->format : surface->format);
    if (locked) SDL_UnlockSurface(surface);
    send(surface, {PixelRect{at.x, at.y, at.width, at.height}});
}

// Unlike pictureArea(), this gives the picture's own place even without a strip, not the whole
// window. If there is no surface, the window's size in window coordinates stands in.
SDL_Rect WindowSurface::pictureBox() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    int w = ScreenWidth, h = ScreenHeight;
    if (surface) {
        w = surface->w;
        h = surface->h;
    } else {
        SDL_GetWindowSize(window_, &w, &h);
    }
    const PictureBox box = pictureBoxAbove(w, h, strip_.empty() ? 0 : StatusLineHeight);
    return SDL_Rect{box.x, box.y, box.width, box.height};
}

double WindowSurface::outputScale() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // A surface 1600 wide in a window 800 wide gives 2.0.
    return surface && ww > 0 ? static_cast<double>(surface->w) / ww : 1.0;
}

}  // namespace tessel::sdl
