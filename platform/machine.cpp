#include "platform/machine.h"

#include <algorithm>
#include <cmath>

#include "platform/backend.h"
#include "platform/idle_tasks.h"
#include "platform/service_error.h"
#include "platform/termination_signals.h"

namespace tessel {

namespace {

// The PC clock ticks 1193180 / 65536 times a second.
constexpr double TicksPerSecond = 18.2065;
// Longest single idle while waiting, so a wait stays responsive to the window.
constexpr double LongestIdle = 0.010;

double toTick(double seconds) { return std::floor(seconds * TicksPerSecond) / TicksPerSecond; }

}  // namespace

std::optional<KeyPress> pollKeyPress() {
    Backend& machine = backend();
    throwIfTerminationRequested();
    if (machine.quitRequested()) throw CloseRequested{};
    return machine.nextKey();
}

std::string pollKey() {
    for (;;) {
        std::optional<KeyPress> key = pollKeyPress();
        if (!key) return {};
        if (!key->ctrl) return std::move(key->code);
    }
}

double secondsNow() { return toTick(backend().secondsSinceMidnight()); }

void waitForClockTick(double t) {
    Backend& machine = backend();
    for (;;) {
        const double raw = machine.secondsSinceMidnight();
        const double reading = toTick(raw);
        if (reading != t) return;
        const double nextTick = (std::floor(raw * TicksPerSecond) + 1) / TicksPerSecond;
        idleFor(std::clamp(nextTick - raw, 0.0, LongestIdle));
    }
}

void beep() { backend().beep(); }

void enterTextMode() { backend().enterTextMode(); }

void printLine(std::string_view line) { backend().printLine(line); }

}  // namespace tessel
