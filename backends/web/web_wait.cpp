#include "backends/web/web_wait.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

namespace tessel::web {

namespace {

// clang-format off
// A negative time waits for input alone. A wake asked for while the editor
// was not waiting (Module.wakePending, set by the page's requests) ends the
// next wait at once.
EM_ASYNC_JS(void, jsWaitForInput, (double milliseconds), {
    if (Module.wakePending) {
        Module.wakePending = false;
        return;
    }
    await new Promise(resolve => {
        let timer = null;
        const done = () => {
            if (timer !== null) clearTimeout(timer);
            Module.endWait = null;
            resolve();
        };
        if (milliseconds >= 0) timer = setTimeout(done, milliseconds);
        Module.endWait = done;
    });
});

EM_ASYNC_JS(void, jsLetThePagePaint, (), {
    await new Promise(resolve => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => { channel.port1.close(); resolve(); };
        channel.port2.postMessage(0);
    });
});

EM_JS(void, jsWakeFromWait, (), {
    if (Module.endWait) Module.endWait();
});
// clang-format on

}  // namespace

void waitForInput(double seconds) {
    // Longer than a timer can count (about 24 days) is as good as for ever.
    constexpr double LongestTimer = 2147483647.0;
    const double ms = std::max(0.0, seconds) * 1000.0;
    jsWaitForInput(std::isfinite(ms) && ms < LongestTimer ? std::ceil(ms) : -1.0);
}

void wakeFromWait() { jsWakeFromWait(); }

void letThePagePaint() { jsLetThePagePaint(); }

}  // namespace tessel::web
