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

// The editor is closing its window: from now on an X error (SDL may still
// send a request or two to the window it is destroying) is passed over; a
// lost connection still ends the editor at once.
void windowClosing();

}  // namespace tessel::sdl
