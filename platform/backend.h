#pragma once
// The one small interface between the editor and the machine. Everything the
// editor needs of a window, a pointer, a keyboard, a clock, a bell and a text
// screen goes through here; the implementations are the SDL2 window
// (backends/sdl), the web page (backends/web) and the in-memory headless
// machine used by tests (backends/headless). Drawing itself is portable (platform/screen.h): the
// backend only ever sees finished frames.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessel {

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 200;

// One presented picture: 320 x 200 attributes plus the 16 RGB colours they show.
struct Frame {
    const std::uint8_t* attributes;                // ScreenWidth * ScreenHeight, row by row
    const std::array<std::uint32_t, 16>* colours;  // 0x00RRGGBB for attributes 0..15
};

// The status line's strip below the picture: StatusLineHeight rows of
// ScreenWidth attributes, shown with the picture's colours at its scale.
// Its text comes along for a backend that has no room for the picture of it.
constexpr int StatusLineHeight = 29;
struct StatusStrip {
    const std::uint8_t* attributes;                // ScreenWidth * StatusLineHeight, row by row
    const std::array<std::uint32_t, 16>* colours;  // as Frame::colours
    std::string text;                              // its lines, each ended by a line feed
};

// What the pointing device reports, in mouse units: x 0..639 (half pixels),
// y 0..199. The backend clamps to the screen; the mouse module clamps to the
// limits the editor set.
struct PointerReading {
    int x = 0;
    int y = 0;
    bool left = false;
    bool right = false;
    // Wheel notches turned since the last reading: towards the user (down) and
    // to the right count positive.
    int wheelDown = 0;
    int wheelRight = 0;
    bool wheelShift = false;  // Shift was held while the wheel turned
    // Shift and Ctrl as they were at this reading (for a kept press or
    // release, as they were then): they turn a click into another tool.
    bool shift = false;
    bool ctrl = false;
    // False while the pointer is outside a window (it is then reported at the
    // nearest point of the window's edge). Full screen it is always true.
    bool inWindow = true;
};

// One typed key with the modifiers held when it was typed. `code` is one
// character, or character 0 followed by the PC scan code for keys without a
// character. With Ctrl held, a letter comes as its control character (Ctrl+Z
// is 26), as the PC keyboard gives it.
struct KeyPress {
    std::string code;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool operator==(const KeyPress&) const = default;
};

// Something the machine asks of the editor, which its main loop takes
// between passes (never while a dialog or the menu is open): a map to open
// as "OPEN MAP" opens it (a web page's list of stored maps), or a message
// for the editor's box.
struct MachineRequest {
    enum class Kind { None, OpenMap, ShowMessage };
    Kind kind = Kind::None;
    std::string text;  // the map's name, or the message
};

class Backend {
public:
    virtual ~Backend() = default;

    // Whether a pointing device answers; without one the editor refuses to run.
    virtual bool pointerPresent() = 0;

    // Opens the graphics window (called once, by openScreen).
    virtual void openWindow() = 0;
    // Shows a finished frame (visible page with the cursor already composited).
    // Called only when the frame differs from the one before; a backend may
    // send just the pixels that changed, but the window must then look
    // exactly as a full present of this frame (platform/window_picture.h
    // does that for a window of 32-bit pixels).
    virtual void present(const Frame& frame) = 0;

    // Shows the strip below the picture, outside it (a window grows by the
    // strip's height at the picture's scale), or takes it away (nullptr).
    // Called only when the strip changed. The picture and the pointer's
    // mouse units stay as they are; a pointer over the strip counts as the
    // picture's nearest edge. A machine without a window has none to show.
    virtual void showStatusStrip(const StatusStrip* strip) { (void)strip; }

    // Handles pending window events and returns the next reading: the oldest
    // press or release that the backend has seen and not handed out yet, as
    // the pointer was right after it (platform/pointer_changes.h), or, when
    // none waits, the pointer's current state. A press and a release that both
    // came between two calls are so two readings, in the order they happened,
    // and the current state follows them. Wheel notches come with whichever
    // reading is handed out.
    virtual PointerReading readPointer() = 0;
    // Moves the real pointer to a position in mouse units.
    virtual void warpPointer(int x, int y) = 0;

    // The next typed key; nullopt when none is waiting.
    virtual std::optional<KeyPress> nextKey() = 0;

    // Seconds since local midnight, continuous (not yet quantised to ticks).
    virtual double secondsSinceMidnight() = 0;

    // Nothing changed since the last look: sleep until input arrives (a
    // pointer move, a button, a key, a window event) or maxSeconds have
    // passed, whichever comes first. maxSeconds may be infinite: then only
    // input ends the wait. A timed wait must not end early for no reason (a
    // clock-tick wait counts on waking at its tick, not before), and must not
    // poll. Input the backend has already taken in but the editor may not
    // have looked at (events taken in since its last look; presses and
    // releases not handed out yet; keys still waiting while the editor is
    // reading keys) makes the wait return at once. The editor calls it only through idleFor (platform/idle_tasks.h),
    // which keeps idle tasks on time.
    virtual void idle(double maxSeconds) = 0;

    virtual void beep() = 0;

    // Leaves the graphics window and writes plain lines to standard output.
    virtual void enterTextMode() = 0;
    virtual void printLine(std::string_view line) = 0;

    // True once the user asked the window to close (the close button).
    virtual bool quitRequested() = 0;
    // The editor asked the user, who chose to go on editing: the request is
    // answered, and the next press of the close button is a new one.
    virtual void forgetQuitRequest() {}

    // The editor has written to its working folder: a map saved, the recovery
    // file updated or removed. A machine that keeps the folder somewhere else
    // as well (the web page keeps it in the browser's storage) brings that
    // copy up to date before it returns, and raises ServiceError when it
    // cannot, so that a save is never reported done when it is not kept.
    virtual void filesChanged() {}

    // The window's title in the desktop's title bar and task list. A machine
    // without a window has none to set.
    virtual void setTitle(std::string_view title) { (void)title; }

    // The next request waiting for the main loop; Kind::None when there is
    // none. A machine with requests wakes the editor's wait when one comes.
    virtual MachineRequest takeRequest() { return {}; }
    // The window's icon: size x size pixels, 0x00RRGGBB row by row. A
    // machine without a window has none to set.
    virtual void setIcon(const std::vector<std::uint32_t>& pixels, int size) {
        (void)pixels;
        (void)size;
    }

    // The desktop's clipboard, as text. A machine without one keeps nothing
    // and gives nullopt; so does one whose clipboard holds no text.
    virtual void setClipboardText(const std::string& text) { (void)text; }
    virtual std::optional<std::string> clipboardText() { return std::nullopt; }
};

// The backend the editor runs on; installed by main() or by a test. Each
// installation builds the emulated machine over it anew
// (platform/emulated_machine.h): fresh pages, palette, mouse driver, idle
// tasks and waits. nullptr takes the backend away.
void installBackend(std::unique_ptr<Backend> backend);
// Raises std::logic_error when none is installed.
Backend& backend();

// Tells the installed backend, if there is one, that the editor wrote to its
// working folder (Backend::filesChanged).
void announceFilesChanged();

// Counts installBackend calls, so that state kept for one backend (the last
// presented frame) is not trusted on its successor.
long backendGeneration();

}  // namespace tessel
