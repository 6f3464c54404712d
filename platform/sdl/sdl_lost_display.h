#pragma once
// A window whose display connection breaks (the X server crashed, the user
// logged out, forwarding was lost), or whose display reports an error (another
// program destroyed the window), ends the editor at once through endSuddenly,
// which keeps the unsaved map. Xlib's own answer is exit(), which keeps
// nothing and runs the destructors, and closing the window over the dead
// connection can then spin for ever.
struct SDL_Window;

namespace tessel::sdl {

// Installs the handlers when the window is on an X display; nothing otherwise.
void endOnLostDisplay(SDL_Window* window);

}  // namespace tessel::sdl
