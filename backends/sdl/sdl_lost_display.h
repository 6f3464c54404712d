#pragma once
// A window whose display connection breaks (the X server crashed, the user
// logged out, forwarding was lost), or whose display reports an error (another
// program destroyed the window), ends the editor at once through endSuddenly,
// which keeps the unsaved map. Xlib's own answer is exit(), which keeps
// nothing and runs the destructors, and closing the window over the dead
// connection can then spin for ever.
struct SDL_Window;

namespace tessel::sdl {

// Called before SDL's video starts: SDL keeps the X error handler it finds
// and puts it back as its video ends, before it closes its connections to the
// display, so the handler it finds must be this one. An error still waiting
// on one of those connections (SDL wakes its own wait with an event sent to
// the window over a second one, which the window may be gone before) then
// reaches it, instead of Xlib's, which prints the error and exits with 1.
void watchDisplayErrors();

// Installs the handlers when the window is on an X display; nothing otherwise.
void endOnLostDisplay(SDL_Window* window);

// The editor is closing its window: from now on an X error (SDL may still
// send a request or two to the window it is destroying) is passed over; a
// lost connection still ends the editor at once.
void windowClosing();

}  // namespace tessel::sdl
