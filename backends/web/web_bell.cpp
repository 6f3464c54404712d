#include "backends/web/web_bell.h"

#include <emscripten/emscripten.h>

namespace tessel::web {

namespace {

constexpr double ToneHertz = 800;
constexpr double ToneSeconds = 0.08;
constexpr double ToneVolume = 0.15;

// clang-format off
// A running context keeps the browser's audio service rendering silence, so
// the context sleeps (is suspended) once the last tone has ended and is
// resumed for the next: `sleepWhenQuiet` looks when the last tone is over.
EM_JS(void, jsReadyBell, (), {
    if (Module.bell) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
        Module.bell = { context: new Context(), freeAt: 0, waiting: 0, tonesStarted: 0, sleepTimer: null };
        const bell = Module.bell;
        bell.sleepWhenQuiet = () => {
            if (bell.sleepTimer !== null) clearTimeout(bell.sleepTimer);
            const left = Math.max(0, bell.freeAt - bell.context.currentTime);
            bell.sleepTimer = setTimeout(() => {
                bell.sleepTimer = null;
                if (bell.waiting > 0 || bell.context.state !== "running") return;
                if (bell.context.currentTime < bell.freeAt) bell.sleepWhenQuiet();
                else bell.context.suspend().catch(() => {});
            }, 1000 * left + 50);
        };
        // Allowed now, in the user's gesture; later resumes need no gesture.
        bell.context.resume().then(bell.sleepWhenQuiet, () => {});
    } catch (e) {
        Module.bell = null;
    }
});

EM_JS(void, jsRingBell, (double hertz, double seconds, double volume), {
    Module.bellsRung = (Module.bellsRung || 0) + 1;
    const bell = Module.bell;
    if (!bell || bell.context.state === "closed") return;
    const sound = () => {
        const now = bell.context.currentTime;
        if (bell.freeAt > now + seconds) return;  // one tone sounds and one waits already
        const start = Math.max(now, bell.freeAt);
        const tone = bell.context.createOscillator();
        const gain = bell.context.createGain();
        tone.type = "square";
        tone.frequency.value = hertz;
        gain.gain.value = volume;
        tone.connect(gain).connect(bell.context.destination);
        tone.start(start);
        tone.stop(start + seconds);
        bell.freeAt = start + seconds;
        bell.tonesStarted += 1;
        bell.sleepWhenQuiet();
    };
    if (bell.context.state === "running" && bell.waiting === 0) {
        sound();
        return;
    }
    if (bell.waiting >= 2) return;  // as many as may sound wait for the context to wake
    bell.waiting += 1;
    bell.context.resume().then(() => {
        bell.waiting -= 1;
        sound();
    }, () => { bell.waiting -= 1; });
});
// clang-format on

}  // namespace

void readyBell() { jsReadyBell(); }

void ringBell() { jsRingBell(ToneHertz, ToneSeconds, ToneVolume); }

}  // namespace tessel::web
