// Xlib's names (KeyPress, Display, ...) stay in this file alone.
#include "platform/sdl/sdl_lost_display.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/sudden_end.h"

namespace tessel::sdl {

namespace {

extern "C" int displayConnectionLost(Display*) { endSuddenly("the display connection was lost"); }

}  // namespace

void endOnLostDisplay(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
        XSetIOErrorHandler(displayConnectionLost);
}

}  // namespace tessel::sdl
