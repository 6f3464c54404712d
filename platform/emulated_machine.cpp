#include "platform/emulated_machine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/service_error.h"
#include "platform/termination_signals.h"

namespace tessel {

namespace {

// The PC clock ticks 1193180 / 65536 times a second.
constexpr double TicksPerSecond = 18.2065;

double toTick(double seconds) { return std::floor(seconds * TicksPerSecond) / TicksPerSecond; }

}  // namespace

void Machine::openScreen() {
    backend_.openWindow();
    surface_.clearPages();
    palette_.reset();
    presentVisiblePage();
}

void Machine::showPage() {
    surface_.copyDrawingToVisible();
    presentVisiblePage();
}

void Machine::presentVisiblePage() {
    Page& frame = presenter_.composing();
    frame = surface_.visiblePage();
    overlay_.compose(frame.data());
    mouse_.composeCursor(frame.data());
    presenter_.presentIfChanged(backend_, palette_.shown());
}

void Machine::throwIfAskedToEnd() {
    throwIfTerminationRequested();
    if (backend_.quitRequested()) {
        // News like any input: whoever catches it draws (the question before
        // leaving) and must show that before the next wait sleeps.
        inputWait_.noteActivity();
        throw CloseRequested{};
    }
}

int Machine::mouseReset() {
    mouse_.reset();
    return backend_.pointerPresent() ? -1 : 0;
}

// One look at the pointer; true when it differs from the look before.
bool Machine::lookAtPointer(MouseReading& out) {
    const PointerReading pointer = backend_.readPointer();
    throwIfAskedToEnd();
    const MouseDriver::Look look = mouse_.take(pointer);
    if (look.moved && mouse_.cursorVisible()) presentVisiblePage();
    if (look.changed) inputWait_.noteActivity();
    out = look.reading;
    return look.changed;
}

// One look, one reading: a quick click that the backend kept comes as its
// press in one poll and its release in the next (Backend::readPointer), so
// the loops that poll see it as they see a slow one.
MouseReading Machine::mousePoll() {
    MouseReading reading;
    // A loop that polls an untouched mouse sleeps until something happens
    // (or until the time its caller asked for), so it neither spins a core
    // nor wakes the machine for nothing. What woke it is looked at at once:
    // the pass it starts answers a press, rather than running once more on
    // the reading from before the sleep and leaving the press to the next.
    if (!lookAtPointer(reading) && waitForInput()) lookAtPointer(reading);
    return reading;
}

void Machine::mouseMoveTo(int x, int y) {
    const MouseReading at = mouse_.moveTo(x, y);
    backend_.warpPointer(at.x, at.y);
    inputWait_.noteActivity();
    if (mouse_.cursorVisible()) presentVisiblePage();
}

std::optional<KeyPress> Machine::pollKeyPress() {
    throwIfAskedToEnd();
    std::optional<KeyPress> key = backend_.nextKey();
    if (key) inputWait_.noteActivity();
    return key;
}

double Machine::secondsNow() { return toTick(backend_.secondsSinceMidnight()); }

void Machine::waitForClockTick(double t) {
    for (;;) {
        const double raw = backend_.secondsSinceMidnight();
        const double reading = toTick(raw);
        if (reading != t) {
            inputWait_.noteActivity();  // the caller's pass goes on to show what it drew
            return;
        }
        const double nextTick = (std::floor(raw * TicksPerSecond) + 1) / TicksPerSecond;
        // One sleep to the tick; input that arrives meanwhile only brings the
        // loop round again.
        idleFor(std::max(0.0, nextTick - raw));
    }
}

void Machine::scheduleIdleTask(const std::string& name, double delaySeconds, std::function<void()> task) {
    idleTasks_.schedule(name, runningClock() + std::max(0.0, delaySeconds), std::move(task));
}

double Machine::secondsToNextIdleTask() {
    const std::optional<double> due = idleTasks_.nextDue();
    if (!due) return -1;
    return std::max(0.0, *due - runningClock());
}

void Machine::runDueIdleTasks() {
    while (std::optional<std::function<void()>> run = idleTasks_.takeDue(runningClock())) (*run)();
}

// A signal to end wakes the backend's wait (platform/termination_signals.h),
// so a wait without a bound sleeps until input or that signal.
void Machine::idleFor(double maxSeconds) {
    throwIfTerminationRequested();
    runDueIdleTasks();
    double wait = maxSeconds;
    if (const double next = secondsToNextIdleTask(); next >= 0) wait = std::min(wait, next);
    backend_.idle(std::max(0.0, wait));
    throwIfTerminationRequested();
}

bool Machine::waitForInput() {
    const std::optional<double> bound = inputWait_.begin();
    if (!bound) return false;
    idleFor(*bound);
    return true;
}

}  // namespace tessel
