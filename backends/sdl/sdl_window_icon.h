#pragma once
// The window's icon from 32-bit pixels.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace tessel::sdl {

// pixels: size x size, 0x00RRGGBB row by row; nothing happens when they do
// not fill that square.
void setWindowIcon(SDL_Window* window, const std::vector<std::uint32_t>& pixels, int size);

}  // namespace tessel::sdl
