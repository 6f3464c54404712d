/*
 * Passes the program's calls to the installed machine, or to its backend for the bell and text
 * screen.
 */
#include "platform/machine.h"

#include <utility>

#include "platform/emulated_machine.h"

namespace tessel {

std::optional<KeyPress> pollKeyPress() { return installedMachine().pollKeyPress(); }

std::string pollKey() {
    // Without the loop, a Ctrl key waiting ahead of a plain one would look like an empty queue.
    for (;;) {
        std::optional<KeyPress> key = pollKeyPress();
        if (!key) return {};
        if (!key->ctrl) return std::move(key->code);
    }
}

double secondsNow() { return installedMachine().secondsNow(); }

void waitForClockTick(double t) { installedMachine().waitForClockTick(t); }

void beep() { installedMachine().backend().beep(); }

void enterTextMode() { installedMachine().backend().enterTextMode(); }

void printLine(std::string_view line) { installedMachine().backend().printLine(line); }

}  // namespace tessel
