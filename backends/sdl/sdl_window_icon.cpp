#include "backends/sdl/sdl_window_icon.h"

#include <memory>

namespace tessel::sdl {

void setWindowIcon(SDL_Window* window, const std::vector<std::uint32_t>& pixels, int size) {
    if (size <= 0 || pixels.size() != static_cast<std::size_t>(size) * static_cast<std::size_t>(size)) return;
    // SDL copies the picture: the surface only lends it the pixels meanwhile.
    std::vector<std::uint32_t> opaque(pixels);
    for (std::uint32_t& p : opaque) p |= 0xFF000000u;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (surface) SDL_SetWindowIcon(window, surface.get());
}

}  // namespace tessel::sdl
