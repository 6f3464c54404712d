/*
 * Suspends the calling C++ code on a JavaScript promise that a timer or a wake call resolves,
 * whichever comes first. The resolver sits in Module.endWait only while a wait is pending, so a
 * wake at any other time does nothing.
 */
#include "platform/web/web_wait.h"

#include <emscripten/emscripten.h>

namespace tessel::web {

namespace {

// clang-format off
EM_ASYNC_JS(void, jsWaitForInput, (int milliseconds), {
    await new Promise(resolve => {
        const done = () => {
            clearTimeout(timer);
            Module.endWait = null;
            resolve();
        };
        const timer = setTimeout(done, milliseconds);
        Module.endWait = done;
    });
});

EM_JS(void, jsWakeFromWait, (), {
    if (Module.endWait) Module.endWait();
});
// clang-format on

}  // namespace

void waitForInput(int milliseconds) { jsWaitForInput(milliseconds); }

void wakeFromWait() { jsWakeFromWait(); }

}  // namespace tessel::web
