/*
 * Sounds a short square-wave tone through the browser's Web Audio. readyBell creates the single
 * context kept in Module.bell, and ringBell schedules tones on it; without a running context a
 * ring is only counted.
 */
#include "platform/web/web_bell.h"

#include <emscripten/emscripten.h>

namespace tessel::web {

namespace {

constexpr double ToneHertz = 800;
constexpr double ToneSeconds = 0.08;
constexpr double ToneVolume = 0.15;

// clang-format off
EM_JS(void, jsReadyBell, (), {
    if (Module.bell) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
        // freeAt is the context time at which the last scheduled tone ends.
        Module.bell = { context: new Context(), freeAt: 0 };
        // Browsers may hold a context suspended until the user acts; a refused resume is ignored.
        Module.bell.context.resume().catch(() => {});
    } catch (e) {
        Module.bell = null;
    }
});

// With 0.08 s tones, rings at time 10 play from 10 to 10.08 and from 10.08 to 10.16; a third finds
// 10.16 above 10.08 and is dropped.
EM_JS(void, jsRingBell, (double hertz, double seconds, double volume), {
    Module.bellsRung = (Module.bellsRung || 0) + 1;
    const bell = Module.bell;
    if (!bell || bell.context.state !== "running") return;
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
});
// clang-format on

}  // namespace

void readyBell() { jsReadyBell(); }

void ringBell() { jsRingBell(ToneHertz, ToneSeconds, ToneVolume); }

}  // namespace tessel::web
