#pragma once
// The editor's frames on the window's own surface: each present scales and
// sends to the screen only the rectangles that changed since the frame
// before (SDL_UpdateWindowSurfaceRects); the first frame, a palette change,
// a new window size and an expose send the whole window. No renderer and no
// texture: a 320 x 200 picture at a whole scale needs neither.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "platform/picture_fit.h"
#include "platform/window_picture.h"

namespace tessel::sdl {

class WindowSurface {
public:
    explicit WindowSurface(SDL_Window* window) : window_(window) {}
    ~WindowSurface();
    WindowSurface(const WindowSurface&) = delete;
    WindowSurface& operator=(const WindowSurface&) = delete;

    // False when the window has no surface to draw on (SDL_GetError says why).
    bool usable();
    void present(const Frame& frame);
    // The whole window again: after an expose, a resize, a lost surface.
    void redraw();
    // The status line's strip below the picture, or none (nullptr); the
    // window's size is the caller's.
    void showStrip(const StatusStrip* strip);
    bool stripShown() const { return !strip_.empty(); }
    // Where the picture sits, in the surface's pixels.
    SDL_Rect pictureBox();
    // Surface pixels per window coordinate.
    double outputScale();

private:
    // The pixels to write: the window's surface itself when it is 32-bit,
    // otherwise a 32-bit copy that is blitted to it.
    bool target(WindowPixels& pixels, SDL_Surface*& surface);
    void send(SDL_Surface* surface, const std::vector<PixelRect>& rects);

    // The picture's part of the window's pixels.
    WindowPixels pictureArea(const WindowPixels& window, SDL_Rect& box);
    // The black bars and the strip, written whole.
    void writeAroundPicture(const WindowPixels& window, const SDL_Rect& box);
    // The strip's pixels; returns the part of the window written.
    PictureBox writeStrip(const WindowPixels& window, const SDL_Rect& box, const SDL_PixelFormat* format);
    std::array<std::uint32_t, 16> pixelValues(const std::array<std::uint32_t, 16>& colours,
                                              const SDL_PixelFormat* format);

    SDL_Window* window_;
    std::vector<std::uint8_t> strip_;          // empty while no strip shows
    std::vector<std::uint16_t> stripColumns_;  // the strip's source column for each window column
    std::array<std::uint32_t, 16> stripColours_{};
    int laidOutWidth_ = -1, laidOutHeight_ = -1;
    bool laidOutWithStrip_ = false;
    SDL_Surface* shadow_ = nullptr;
    WindowPicture picture_;
};

}  // namespace tessel::sdl
