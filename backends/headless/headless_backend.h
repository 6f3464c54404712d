#pragma once
// The machine for tests: both pages stay in memory, the pointer and the keys
// follow a script, and the clock is virtual. Every look at the pointer or the
// clock sees the machine as it is and then moves virtual time on a little
// (pollStep); idling moves it on by the whole wait, so every wait of the
// editor ends. Script times count from the moment of scripting, one event
// after another. Presses and releases are kept until a reading hands them
// out, as a real backend keeps them (Backend::readPointer). When the script
// has run out (last event applied, last wait over, every kept press and
// release handed out), one pointer reading still shows that final state and
// the next one throws ScriptEnded, which lets a test drive the real (endless)
// main loop and then inspect the result.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/input_queue.h"
#include "platform/mouse_point.h"
#include "platform/window_picture.h"

namespace tessel {

struct ScriptEnded {};

class HeadlessBackend : public Backend {
public:
    struct Options {
        bool pointerPresent = true;
        double startSeconds = 12 * 3600.0;  // virtual time of day at start
        double pollStep = 0.001;            // virtual seconds per look at pointer or clock
        // Keys still waiting when the script has run out hold off its end for
        // at most this long, so a dialog gets to read what the test typed.
        double keyGrace = 5.0;
        // The window's pixels are kept as a real window's would be, at this
        // scale, through the same changed-rectangle presentation.
        int windowScale = 1;
    };

    HeadlessBackend();
    explicit HeadlessBackend(Options options);

    // Script. Each call appends an event; `wait` puts virtual time between events.
    HeadlessBackend& wait(double seconds);
    HeadlessBackend& moveTo(int x, int y);  // mouse units
    HeadlessBackend& moveTo(MousePoint p) { return moveTo(p.x, p.y); }
    HeadlessBackend& buttons(bool left, bool right);
    // Shift and Ctrl held (or let go) from now on; presses carry them.
    HeadlessBackend& modifiers(bool shift, bool ctrl);
    // Wheel notches (down and right positive), delivered with the next reading.
    HeadlessBackend& wheel(int down, int right = 0, bool shift = false);
    // The pointer leaves the window (and is then seen at its nearest edge
    // point, where it left) or comes back into it.
    HeadlessBackend& leaveWindow();
    HeadlessBackend& enterWindow();
    HeadlessBackend& key(std::string k);                        // one key as pollKey returns it
    HeadlessBackend& key(KeyPress k);                           // one key with modifiers
    HeadlessBackend& ctrlKey(char letter, bool shift = false);  // Ctrl(+Shift)+letter
    HeadlessBackend& typeText(const std::string& text);         // one key per character
    HeadlessBackend& requestClose();
    HeadlessBackend& call(std::function<void()> action);  // runs inside the editor's next poll
    HeadlessBackend& request(MachineRequest r);           // for the main loop (takeRequest)
    // Convenience: move, press left (or right), hold, release, wait.
    HeadlessBackend& click(int x, int y, bool left = true, double hold = 0.1, double after = 0.1);
    HeadlessBackend& click(MousePoint p, bool left = true, double hold = 0.1, double after = 0.1) {
        return click(p.x, p.y, left, hold, after);
    }
    // A click over before the editor's next look (made while it was busy):
    // move, press and release at one moment, then wait. The backend keeps
    // both changes, as a real one does, so the editor still sees the click.
    HeadlessBackend& quickClick(int x, int y, bool left = true, double after = 0.1);

    // Inspection.
    const PointerReading& pointer() const { return pointer_; }
    int beepCount() const { return beeps_; }
    bool inTextMode() const { return textMode_; }
    const std::vector<std::string>& printedLines() const { return printed_; }
    long presentCount() const { return presents_; }
    double lastPresentSeconds() const { return lastPresentAt_; }               // virtual time of the last present
    const std::vector<std::uint8_t>& lastFrame() const { return lastFrame_; }  // attributes with cursor
    const std::array<std::uint32_t, 16>& lastColours() const { return lastColours_; }
    std::uint8_t framePixel(int x, int y) const;  // attribute of the last frame at (x, y)
    bool windowOpen() const { return windowOpen_; }
    // The window: its 0x00RRGGBB pixels, its size, what the last present sent.
    const std::vector<std::uint32_t>& windowPixels() const { return windowPixels_; }
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    const std::vector<PixelRect>& lastSentRects() const { return sent_; }
    // The window changes size (its pixels are lost and drawn again whole).
    void resizeWindow(int width, int height);
    // The window is uncovered: its pixels are lost and drawn again whole.
    void exposeWindow();
    bool closeRequested() const { return quit_; }
    std::size_t keysWaiting() const { return input_.keysWaiting(); }
    double virtualSeconds() const { return now_; }
    // Waits that slept (moved virtual time on), as a real machine would be woken from them.
    long wakeUpCount() const { return wakeUps_; }
    bool scriptDone() const { return events_.empty(); }
    const std::string& title() const { return title_; }
    const std::string& clipboard() const { return clipboard_; }

    // Backend.
    bool pointerPresent() override;
    void openWindow() override;
    void present(const Frame& frame) override;
    PointerReading readPointer() override;
    void warpPointer(int x, int y) override;
    std::optional<KeyPress> nextKey() override;
    double secondsSinceMidnight() override;
    void idle(double maxSeconds) override;
    void beep() override;
    void enterTextMode() override;
    void printLine(std::string_view line) override;
    bool quitRequested() override;
    void forgetQuitRequest() override { quit_ = false; }
    void setTitle(std::string_view title) override { title_ = title; }
    MachineRequest takeRequest() override;
    void setIcon(const std::vector<std::uint32_t>& pixels, int size) override {
        icon_ = pixels;
        iconSize_ = size;
    }
    void showStatusStrip(const StatusStrip* strip) override;
    // The status line's strip as last shown; empty while none is shown.
    const std::vector<std::uint8_t>& statusStrip() const { return strip_; }
    const std::string& statusStripText() const { return stripText_; }
    long stripCount() const { return strips_; }
    const std::vector<std::uint32_t>& icon() const { return icon_; }
    int iconSize() const { return iconSize_; }
    // An in-memory clipboard that a test may also fill itself.
    void setClipboardText(const std::string& text) override { clipboard_ = text; }
    std::optional<std::string> clipboardText() override { return clipboard_; }

private:
    std::vector<std::uint8_t> strip_;
    std::string stripText_;
    long strips_ = 0;
    struct Event {
        double at;
        std::function<void(HeadlessBackend&)> apply;
        bool editorCall = false;  // a call(): runs only inside a poll of the editor
    };
    HeadlessBackend& append(std::function<void(HeadlessBackend&)> apply, bool editorCall = false);
    void advance(double seconds);
    bool runDueEvents(bool inPoll);  // true when an event was applied
    double nextInputTime() const;
    bool scriptOver() const;

    Options options_;
    double now_;
    double scriptEnd_;
    std::deque<Event> events_;
    std::deque<MachineRequest> requests_;
    PointerReading pointer_;
    InputQueue input_;  // keys, presses and releases, wheel notches not handed out yet
    bool quit_ = false;
    bool textMode_ = false;
    bool windowOpen_ = false;
    bool deliveredLast_ = false;
    bool keysSinceWait_ = false;      // keys came in after the last wait: the next one returns at once
    bool keyTakenSinceWait_ = false;  // the editor is reading keys: it is not kept waiting while more wait
    long wakeUps_ = 0;                // a pointer reading has shown the state after the last event
    int beeps_ = 0;
    long presents_ = 0;
    double lastPresentAt_ = -1;
    std::vector<std::string> printed_;
    std::string title_ = "TESSEL";  // as a window opens
    std::string clipboard_;
    std::vector<std::uint32_t> icon_;
    int iconSize_ = 0;
    std::vector<std::uint8_t> lastFrame_;
    WindowPicture windowPicture_;
    int windowWidth_ = 0, windowHeight_ = 0;
    std::vector<std::uint32_t> windowPixels_;
    std::vector<PixelRect> sent_;
    std::array<std::uint32_t, 16> lastColours_{};
};

}  // namespace tessel
