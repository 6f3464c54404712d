#include "platform/machine.h"

#include <algorithm>
#include <cmath>

#include "platform/backend.h"
#include "platform/idle_tasks.h"
#include "platform/service_error.h"
#include "platform/termination_signals.h"
#include "platform/wait_for_input.h"

namespace tessel {

namespace {

// The PC clock ticks 1193180 / 65536 times a second.
constexpr double TicksPerSecond = 18.2065;

double toTick(double seconds) { return std::floor(seconds * TicksPerSecond) / TicksPerSecond; }

}  // namespace

std::optional<KeyPress> pollKeyPress() {
    Backend& machine = backend();
    throwIfTerminationRequested();
    if (machine.quitRequested()) {
        noteActivity();  // as in mousePoll: what the close brings is shown at once
        throw CloseRequested{};
    }
    std::optional<KeyPress> key = machine.nextKey();
    if (key) noteActivity();
    return key;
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
        if (reading != t) {
            noteActivity();  // the caller's pass goes on to show what it drew
            return;
        }
        const double nextTick = (std::floor(raw * TicksPerSecond) + 1) / TicksPerSecond;
        // One sleep to the tick; input that arrives meanwhile only brings the
        // loop round again.
        idleFor(std::max(0.0, nextTick - raw));
    }
}

void beep() { backend().beep(); }

void enterTextMode() { backend().enterTextMode(); }

void printLine(std::string_view line) { backend().printLine(line); }

}  // namespace tessel
