#include "platform/backend.h"

#include <stdexcept>
#include <utility>

#include "platform/emulated_machine.h"

namespace tessel {

namespace {

// A missing backend is a wiring fault of main() or of a test, not an
// editor error: it must not reach the fatal-error box, which would need
// the very backend that is missing.
[[noreturn]] void noBackend() {
    throw std::logic_error("no machine backend installed (installBackend was never called)");
}

// What the machine stands over while no backend is installed: it draws, and
// whatever needs a window, a pointer, a key or the clock says what is missing.
class NoBackend final : public Backend {
public:
    bool pointerPresent() override { noBackend(); }
    void openWindow() override { noBackend(); }
    void present(const Frame&) override { noBackend(); }
    PointerReading readPointer() override { noBackend(); }
    void warpPointer(int, int) override { noBackend(); }
    std::optional<KeyPress> nextKey() override { noBackend(); }
    double secondsSinceMidnight() override { noBackend(); }
    void idle(double) override { noBackend(); }
    void beep() override { noBackend(); }
    void enterTextMode() override { noBackend(); }
    void printLine(std::string_view) override { noBackend(); }
    bool quitRequested() override { noBackend(); }
};

// The one machine the program runs on, with the backend it stands over.
// The machine goes before its backend (it refers to it).
struct Installation {
    NoBackend none;
    std::unique_ptr<Backend> backend;  // nullptr: none installed
    std::unique_ptr<Machine> machine = std::make_unique<Machine>(none);
    long generation = 0;
};

Installation& installation() {
    static Installation slot;
    return slot;
}

}  // namespace

void installBackend(std::unique_ptr<Backend> newBackend) {
    Installation& slot = installation();
    auto machine = std::make_unique<Machine>(newBackend ? *newBackend : slot.none);
    // The old machine and backend go once the new ones are in place, the
    // machine first.
    std::unique_ptr<Machine> oldMachine = std::exchange(slot.machine, std::move(machine));
    std::unique_ptr<Backend> oldBackend = std::exchange(slot.backend, std::move(newBackend));
    ++slot.generation;
    oldMachine.reset();
    oldBackend.reset();
}

Machine& installedMachine() { return *installation().machine; }

Backend& backend() {
    Installation& slot = installation();
    if (!slot.backend) noBackend();
    return *slot.backend;
}

void announceFilesChanged() {
    // Files are also written where no machine runs (the map file's own tests).
    if (Installation& slot = installation(); slot.backend) slot.backend->filesChanged();
}

long backendGeneration() { return installation().generation; }

}  // namespace tessel
