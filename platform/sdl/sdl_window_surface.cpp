/*
 * Puts the editor's picture on an SDL window surface. present and redraw both get their pixels
 * from target, let picture_ draw into them, and pass the rectangles it returns to send, which
 * updates those parts of the window. If the window does not use four bytes per pixel, drawing goes
 * to a 32-bit shadow surface and send converts it.
 */
#include "platform/sdl/sdl_window_surface.h"

#include <vector>

namespace tessel::sdl {

// Only the shadow is owned here; the window's surface belongs to SDL and must not be freed.
WindowSurface::~WindowSurface() {
    if (shadow_) SDL_FreeSurface(shadow_);
}

bool WindowSurface::usable() {
    SDL_Surface* surface = nullptr;
    WindowPixels pixels{};
    return target(pixels, surface);
}

bool WindowSurface::target(WindowPixels& pixels, SDL_Surface*& surface) {
    // Asked for each time, because SDL invalidates the old surface when the window is resized.
    surface = SDL_GetWindowSurface(window_);
    if (!surface) return false;
    SDL_Surface* drawn = surface;
    if (surface->format->BytesPerPixel != 4) {
        // The shadow is kept until the window's size differs. If a new one cannot be made, shadow_
        // is null and the next call tries again.
        if (!shadow_ || shadow_->w != surface->w || shadow_->h != surface->h) {
            if (shadow_) SDL_FreeSurface(shadow_);
            shadow_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
            if (!shadow_) return false;
        }
        drawn = shadow_;
    }
    // SDL gives the pitch in bytes: 1280 becomes 320 pixels per row, which may exceed the width.
    pixels = WindowPixels{static_cast<std::uint32_t*>(drawn->pixels), drawn->w, drawn->h, drawn->pitch / 4};
    return true;
}

void WindowSurface::send(SDL_Surface* surface, const std::vector<PixelRect>& rects) {
    std::vector<SDL_Rect> sdlRects;
    sdlRects.reserve(rects.size());
    for (const PixelRect& r : rects) sdlRects.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
    // The format is tested too, as a shadow may remain from before the window changed to four
    // bytes per pixel.
    if (shadow_ && surface != shadow_ && surface->format->BytesPerPixel != 4) {
        for (SDL_Rect r : sdlRects) {
            // SDL_BlitSurface writes the clipped rectangle back into its destination argument,
            // hence the copy.
            SDL_Rect to = r;
            SDL_BlitSurface(shadow_, &r, surface, &to);
        }
    }
    if (!sdlRects.empty()) SDL_UpdateWindowSurfaceRects(window_, sdlRects.data(), static_cast<int>(sdlRects.size()));
}

void WindowSurface::present(const Frame& frame) {
    SDL_Surface* surface = nullptr;
    WindowPixels pixels{};
    if (!target(pixels, surface)) return;
    // Must choose the same surface as target did, or the colour values would be packed for the
    // wrong format.
    const SDL_PixelFormat* format = shadow_ && surface->format->BytesPerPixel != 4 ? shadow_->format : surface->format;
    std::array<std::uint32_t, 16> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::uint32_t rgb = (*frame.colours)[i];
        values[i] = SDL_MapRGB(format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                               static_cast<Uint8>(rgb));
    }
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    std::vector<PixelRect> rects = picture_.present(frame, values, SDL_MapRGB(format, 0, 0, 0), pixels);
    // Unlocked before send, since SDL surfaces must not be blitted while locked.
    if (locked) SDL_UnlockSurface(surface);
    send(surface, rects);
}

void WindowSurface::redraw() {
    SDL_Surface* surface = nullptr;
    WindowPixels pixels{};
    if (!target(pixels, surface)) return;
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    std::vector<PixelRect> rects = picture_.redraw(pixels);
    if (locked) SDL_UnlockSurface(surface);
    send(surface, rects);
}

SDL_Rect WindowSurface::pictureBox() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    int w = ScreenWidth, h = ScreenHeight;
    if (surface) {
        w = surface->w;
        h = surface->h;
    } else {
        SDL_GetWindowSize(window_, &w, &h);
    }
    const PixelRect box = tessel::pictureBox(w, h);
    return SDL_Rect{box.x, box.y, box.w, box.h};
}

// Surface pixels per window unit: a surface 1280 wide in a window 640 wide gives 2.0. Without a
// surface or a width it is 1.0.
double WindowSurface::outputScale() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    return surface && ww > 0 ? static_cast<double>(surface->w) / ww : 1.0;
}

}  // namespace tessel::sdl
