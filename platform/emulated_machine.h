#pragma once
// The emulated 320 x 200 machine over one backend: its two pages and clip,
// its palette, the mouse driver, the frames shown over the picture, the
// presented frame, the clock that idle tasks are due on, the idle tasks and
// what its waits remember. The backend brings the window, the pointer, the
// keys and the clock; everything the editor's picture and pacing depend on
// lives here, so a new backend starts with a new machine.
//
// The program runs on one machine at a time, installed over the backend that
// installBackend (platform/backend.h) is given; the plain routines of
// platform/screen.h, mouse.h, machine.h, idle_tasks.h, wait_for_input.h,
// display.h and frame_overlay.h are its calls on that machine. Before any
// backend is installed (a program that only draws, such as tessel-render),
// the machine stands over none: it draws, and whatever needs a backend
// raises std::logic_error.
#include <functional>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/drawing_surface.h"
#include "platform/frame_overlay.h"
#include "platform/idle_tasks.h"
#include "platform/mouse_driver.h"
#include "platform/palette.h"
#include "platform/running_clock.h"
#include "platform/wait_for_input.h"

namespace tessel {

class Machine {
public:
    explicit Machine(Backend& backend) : backend_(backend) {}
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    Backend& backend() { return backend_; }
    DrawingSurface& surface() { return surface_; }
    Palette& palette() { return palette_; }
    MouseDriver& mouse() { return mouse_; }
    FrameOverlay& overlay() { return overlay_; }
    IdleTasks& idleTasks() { return idleTasks_; }
    InputWait& inputWait() { return inputWait_; }

    // The screen: opened with both pages cleared, no clip and the standard
    // palette; a page copy presents the visible page when it changed.
    void openScreen();
    void showPage();
    void presentVisiblePage();
    long presentedFrameCount() const { return presenter_.presentedCount(); }

    // The mouse driver's calls that reach the backend.
    int mouseReset();
    MouseReading mousePoll();
    void mouseMoveTo(int x, int y);

    // Keyboard and clock.
    std::optional<KeyPress> pollKeyPress();
    double secondsNow();
    void waitForClockTick(double t);

    // Idle time.
    void scheduleIdleTask(const std::string& name, double delaySeconds, std::function<void()> task);
    double secondsToNextIdleTask();
    void runDueIdleTasks();
    void idleFor(double maxSeconds);
    bool waitForInput();

private:
    // An ending signal or the window's close button ends the look at the input.
    void throwIfAskedToEnd();
    bool lookAtPointer(MouseReading& out);
    double runningClock() { return clock_.read(backend_.secondsSinceMidnight()); }

    Backend& backend_;
    DrawingSurface surface_;
    Palette palette_;
    MouseDriver mouse_;
    FrameOverlay overlay_;
    FramePresenter presenter_;
    RunningClock clock_;
    IdleTasks idleTasks_;
    InputWait inputWait_;
};

// The machine the program runs on.
Machine& installedMachine();

}  // namespace tessel
