#include "app/held_button_repeat.h"

#include <cmath>

#include "app/screen_regions.h"
#include "platform/backend.h"
#include "platform/mouse.h"
#include "platform/wait_for_input.h"

namespace tessel {

namespace {

constexpr double SecondsPerDay = 24 * 3600.0;

// Seconds since `start` on the clock of the day, across midnight too.
double secondsSince(double start) {
    const double elapsed = backend().secondsSinceMidnight() - start;
    return elapsed < 0 ? elapsed + SecondsPerDay : elapsed;
}

bool sameHold(const MouseReading& m, int slot, int button) {
    const bool left = m.left != 0;
    const bool held = button != 0 ? left : (!left && m.right != 0);
    return held && inToolbarStrip(m) && slotUnder(m) == slot;
}

}  // namespace

int repeatsDueAfter(double heldSeconds) {
    if (!(heldSeconds >= RepeatDelay)) return 0;
    return static_cast<int>(std::floor((heldSeconds - RepeatDelay) / RepeatInterval + 1e-9)) + 1;
}

bool toolbarSlotRepeats(int slot, int button) {
    const bool arrow = slot == 1 || slot == 11;
    const bool levelNumber = slot >= 12 && slot <= 16;
    return (arrow && button != 0) || levelNumber;
}

void repeatWhileHeld(MouseReading& mouse, int slot, int button, const std::function<void(int slot, int button)>& step) {
    if (!toolbarSlotRepeats(slot, button)) return;
    const double pressed = backend().secondsSinceMidnight();
    int done = 0;
    for (;;) {
        mouse = mousePoll();
        if (!sameHold(mouse, slot, button)) return;
        // A slow step (each lasts at least a clock tick) never makes up for
        // lost time with a burst: at most one step per look.
        const double held = secondsSince(pressed);
        if (repeatsDueAfter(held) > done) {
            step(slot, button);
            done = repeatsDueAfter(secondsSince(pressed));
        }
        wakeWithin(RepeatDelay + done * RepeatInterval - secondsSince(pressed));
    }
}

}  // namespace tessel
