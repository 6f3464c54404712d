// Preloaded into the editor by late_wakeup_e2e.sh: SDL's wakeup event (a
// ClientMessage "_SDL_WAKEUP" that SDL sends to its own window over a second
// connection to the display, when an event comes in while it waits) is held
// back until that window has been destroyed, and only then sent. Under load
// the X server may take the two connections' requests in that order; here
// it always does, so the BadWindow error that follows is certain, and waits
// on SDL's second connection until SDL closes it. Each wakeup sent late is
// noted as a line in the file that LATE_WAKEUP_NOTES names.
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using SendEvent = Status (*)(Display*, Window, Bool, long, XEvent*);
using DestroyWindow = int (*)(Display*, Window);

constexpr int Held = 8;
struct HeldWakeup {
    Display* display;
    Window window;
    XEvent event;
};
HeldWakeup held[Held];
int heldCount = 0;

SendEvent realSendEvent() {
    static const auto real = reinterpret_cast<SendEvent>(dlsym(RTLD_NEXT, "XSendEvent"));
    return real;
}

bool isWakeup(Display* display, const XEvent* event) {
    if (event->type != ClientMessage) return false;
    char* name = XGetAtomName(display, event->xclient.message_type);
    const bool wakeup = name != nullptr && std::strcmp(name, "_SDL_WAKEUP") == 0;
    if (name != nullptr) XFree(name);
    return wakeup;
}

}  // namespace

extern "C" Status XSendEvent(Display* display, Window window, Bool propagate, long mask, XEvent* event) {
    if (isWakeup(display, event)) {
        for (int i = 0; i < heldCount; ++i)
            if (held[i].display == display && held[i].window == window) return 1;  // one is enough
        if (heldCount < Held) {
            held[heldCount].display = display;
            held[heldCount].window = window;
            held[heldCount].event = *event;
            ++heldCount;
            return 1;
        }
    }
    return realSendEvent()(display, window, propagate, mask, event);
}

extern "C" int XDestroyWindow(Display* display, Window window) {
    static const auto real = reinterpret_cast<DestroyWindow>(dlsym(RTLD_NEXT, "XDestroyWindow"));
    const int result = real(display, window);
    XSync(display, False);  // the window is gone before the wakeup leaves
    for (int i = 0; i < heldCount; ++i) {
        if (held[i].window != window) continue;
        realSendEvent()(held[i].display, window, False, NoEventMask, &held[i].event);
        XFlush(held[i].display);
        const char* notes = std::getenv("LATE_WAKEUP_NOTES");
        if (std::FILE* file = notes != nullptr ? std::fopen(notes, "a") : nullptr) {
            std::fprintf(file, "wakeup sent to the destroyed window 0x%lx\n", static_cast<unsigned long>(window));
            std::fclose(file);
        }
        held[i] = held[--heldCount];
        --i;
    }
    return result;
}
