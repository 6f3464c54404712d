// What the open dialogs cost while nobody touches the mouse or the keyboard:
// the message box, the text entry dialog and the menu each run their polling
// loop on a machine with a real clock and a real idle wait, and the CPU time
// the process spends is compared with the wall time that passes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/editor.h"
#include "map/level.h"
#include "map/map_view.h"
#include "platform/backend.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "sheet/image_banks.h"
#include "sheet/sheet_loading.h"
#include "ui/menu.h"
#include "ui/message_box.h"
#include "ui/pointer_state.h"
#include "ui/screen_positions.h"
#include "ui/text_entry.h"
#include "ui/toolbar.h"
#include "ui/toolbar_state.h"

namespace {

using Clock = std::chrono::steady_clock;

// A still pointer and no keys until the stay is over; then one key, or a
// click on the menu's close box, ends the dialog.
class StillMachine : public tessel::Backend {
public:
    StillMachine(double staySeconds, std::string endKey, bool clickClose)
        : until_(Clock::now() +
                 std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(staySeconds))),
          endKey_(std::move(endKey)),
          clickClose_(clickClose) {}

    bool pointerPresent() override { return true; }
    void openWindow() override {}
    void present(const tessel::Frame&) override { ++presents; }
    tessel::PointerReading readPointer() override {
        if (!over() || !clickClose_) return {400, 150, false, false};
        // Press on the close box for a few readings, then let go there.
        return {tessel::MenuClosePoint.x, tessel::MenuClosePoint.y, ++closeReads_ < 5, false};
    }
    void warpPointer(int, int) override {}
    std::optional<tessel::KeyPress> nextKey() override {
        if (!over() || keyGiven_ || endKey_.empty()) return std::nullopt;
        keyGiven_ = true;
        return tessel::KeyPress{endKey_};
    }
    double secondsSinceMidnight() override {
        return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    }
    void idle(double maxSeconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(maxSeconds)); }
    void beep() override {}
    void enterTextMode() override {}
    void printLine(std::string_view) override {}
    bool quitRequested() override { return false; }

    long presents = 0;

private:
    bool over() const { return Clock::now() >= until_; }
    Clock::time_point until_;
    std::string endKey_;
    bool clickClose_;
    bool keyGiven_ = false;
    int closeReads_ = 0;
};

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::unique_ptr<tessel::Editor> screenEditor;

// The editor's screen as it is after start-up, on the given machine.
StillMachine& startScreen(double staySeconds, const std::string& endKey, bool clickClose) {
    auto owned = std::make_unique<StillMachine>(staySeconds, endKey, clickClose);
    StillMachine& machine = *owned;
    tessel::installBackend(std::move(owned));
    screenEditor.reset();
    screenEditor = std::make_unique<tessel::Editor>(tessel::EditorStart{TESSEL_SHEET_PATH, {}});
    tessel::mouseHide();
    return machine;
}

template <typename Dialog>
void measureIdle(benchmark::State& state, const std::string& endKey, bool clickClose, Dialog dialog) {
    constexpr double Stay = 1.0;
    double cpu = 0, wall = 0;
    long presents = 0;
    for (auto _ : state) {
        StillMachine& machine = startScreen(Stay, endKey, clickClose);
        const double cpu0 = processSeconds();
        const auto wall0 = Clock::now();
        dialog();
        cpu += processSeconds() - cpu0;
        wall += std::chrono::duration<double>(Clock::now() - wall0).count();
        presents += machine.presents;
    }
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
    state.counters["frames_per_s"] = static_cast<double>(presents) / wall;
}

void BM_IdleMessageBox(benchmark::State& state) {
    measureIdle(state, "\r", false, [] {
        tessel::messageBox(screenEditor->banks, screenEditor->level, screenEditor->ViewOrigin,
                           "TESSEL,THE GORBLE EDITOR      BETA VERSION      ");
    });
}
BENCHMARK(BM_IdleMessageBox)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_IdleTextEntry(benchmark::State& state) {
    measureIdle(state, "\x1b", false, [] { tessel::textEntry(screenEditor->banks, "SAVE FILE:\xB3", 40, ""); });
}
BENCHMARK(BM_IdleTextEntry)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_IdleMenu(benchmark::State& state) {
    measureIdle(state, "", true, [] {
        screenEditor->pointer.MouseState = {0, 0, static_cast<std::int16_t>(tessel::slotPoint(17).x),
                                            static_cast<std::int16_t>(tessel::slotPoint(17).y)};
        tessel::runMenu(screenEditor->parts());
    });
}
BENCHMARK(BM_IdleMenu)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
