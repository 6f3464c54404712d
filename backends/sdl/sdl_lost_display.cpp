// Xlib's names (KeyPress, Display, ...) stay in this file alone.
#include "backends/sdl/sdl_lost_display.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <string>

#include "platform/sudden_end.h"

namespace tessel::sdl {

namespace {

// Set once the editor closes its window itself: X errors about a window that
// is going away (SDL still talks to it while it tears down) are no news then.
bool closing = false;

extern "C" int displayConnectionLost(Display*) { endSuddenly("the display connection was lost"); }

// Xlib's own answer to an error is to print it and exit(); the error that
// reaches here in practice is the window gone under the editor (another
// program destroyed it), which leaves nothing to draw in.
extern "C" int displayError(Display* display, XErrorEvent* error) {
    if (closing) return 0;
    char text[160] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    endSuddenly(std::string("the display reported an error: ") + text);
}

}  // namespace

void watchDisplayErrors() { XSetErrorHandler(displayError); }

void endOnLostDisplay(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        XSetIOErrorHandler(displayConnectionLost);
        XSetErrorHandler(displayError);
        closing = false;
    }
}

void windowClosing() { closing = true; }

}  // namespace tessel::sdl
