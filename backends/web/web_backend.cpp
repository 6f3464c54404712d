// The pointer follows the page's mouse events. On the stage (the page's area
// for the picture, black bars included) it is where the mouse is, the bars
// counting as the picture's nearest edge; while a button that was pressed on
// the stage is held, it follows the mouse anywhere, so a drag past an edge
// scrolls as it would on a full screen. Over the page's own controls, off the
// page, in a hidden tab or a window in the background, the pointer is parked
// away from the screen's border with no buttons, so the editor neither
// scrolls nor edits while the user is elsewhere.
#include "backends/web/web_backend.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "backends/web/web_bell.h"
#include "backends/web/web_clipboard.h"
#include "backends/web/web_folder.h"
#include "backends/web/web_keys.h"
#include "backends/web/web_layout.h"
#include "backends/web/web_requests.h"
#include "backends/web/web_screen.h"
#include "backends/web/web_status_strip.h"
#include "backends/web/web_storage.h"
#include "backends/web/web_wait.h"
#include "backends/web/web_wheel.h"
#include "platform/input_queue.h"
#include "platform/key_codes.h"
#include "platform/local_clock.h"
#include "platform/picture_fit.h"
#include "platform/service_error.h"
#include "platform/window_picture.h"

namespace tessel {

namespace {

constexpr int diskFull = 61;
constexpr unsigned short LeftButtonBit = 1;
constexpr unsigned short RightButtonBit = 2;

unsigned short buttonBit(unsigned short button) {
    // DOM buttons: 0 the main (left), 1 the middle, 2 the secondary (right).
    if (button == 0) return LeftButtonBit;
    if (button == 2) return RightButtonBit;
    return 0;
}

class WebBackend final : public Backend {
public:
    explicit WebBackend(bool keepsFiles) : keepsFiles_(keepsFiles) {}
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    ~WebBackend() override { removeHandlers(); }

    // A page is worked with a mouse (a touch screen's taps arrive as mouse events).
    bool pointerPresent() override { return true; }

    void openWindow() override {
        if (open_) return;
        open_ = true;
        pixels_.assign(static_cast<std::size_t>(ScreenWidth) * ScreenHeight, CanvasBlack);
        web::showCanvas();
        layOut();
        web::drawPixels(bytes(), {PixelRect{0, 0, ScreenWidth, ScreenHeight}});
        installHandlers();
    }

    // Only what changed since the last frame is written and taken to the
    // canvas (platform/window_picture.h), as in the window.
    void present(const Frame& frame) override {
        if (!open_) return;
        std::array<std::uint32_t, 16> values{};
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = canvasPixel((*frame.colours)[i]);
        const WindowPixels window{pixels_.data(), ScreenWidth, ScreenHeight, ScreenWidth};
        const std::vector<PixelRect> rects = picture_.present(frame, values, CanvasBlack, window);
        web::drawPixels(bytes(), rects);
        if (!rects.empty()) web::letThePagePaint();
    }

    // The strip on its own canvas (backends/web/web_status_strip.h), where
    // the picture leaves room for it.
    void showStatusStrip(const StatusStrip* strip) override {
        if (open_) web::drawStatusStrip(strip);
    }

    PointerReading readPointer() override {
        PointerReading reading;
        if (const auto change = input_.takeButtonChange()) {
            // A press or release not handed out yet, as it was then.
            reading = *change;
        } else {
            const bool working = open_ && attentive_ && (overStage_ || held_ != 0);
            const MouseUnits at = warped_ ? warpedTo_ : units_;
            reading.x = at.x;
            reading.y = at.y;
            if (working) {
                reading.left = (held_ & LeftButtonBit) != 0;
                reading.right = (held_ & RightButtonBit) != 0;
            } else {
                input_.park(reading);
            }
            reading.inWindow = open_ && attentive_ && overStage_;
            reading.shift = shift_;
            reading.ctrl = ctrl_;
        }
        input_.handOutWheel(reading);
        return reading;
    }

    // A page cannot move the pointer: the editor sees the position it asked
    // for until the mouse really moves.
    void warpPointer(int x, int y) override {
        warpedTo_ = MouseUnits{std::clamp(x, 0, 2 * ScreenWidth - 1), std::clamp(y, 0, ScreenHeight - 1)};
        warped_ = true;
    }

    std::optional<KeyPress> nextKey() override { return input_.takeKey(); }

    double secondsSinceMidnight() override { return clock_.secondsSinceMidnight(); }

    // Input ends the wait (see noteInput). Input that came while the editor
    // was not waiting (during a store of the working folder, the one other
    // time the page runs), and presses and releases not handed out yet, end
    // the next wait before it starts.
    void idle(double maxSeconds) override {
        if (inputSinceWait_ || input_.buttonChangesWaiting()) {
            inputSinceWait_ = false;
            return;
        }
        web::waitForInput(maxSeconds);
        inputSinceWait_ = false;
    }

    void beep() override { web::ringBell(); }

    void enterTextMode() override {
        removeHandlers();
        open_ = false;
        web::showTextScreen();
    }

    void printLine(std::string_view line) override {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        web::addTextLine(line);
    }

    void setTitle(std::string_view title) override { web::setPageTitle(title); }

    // A page has no close button of its own: closing the tab ends everything.
    bool quitRequested() override { return false; }

    void filesChanged() override {
        std::string problem;
        if (keepsFiles_ && !web::storeWorkingFolder(problem))
            raiseError(diskFull, "the browser did not store the working folder: " + problem);
        web::storeOpenFolder();
    }

    MachineRequest takeRequest() override { return web::takePageRequest(); }

private:
    // A canvas pixel is red, green, blue and 255 in memory: on this
    // little-endian machine, 0xFFBBGGRR.
    static constexpr std::uint32_t CanvasBlack = 0xFF000000;
    static std::uint32_t canvasPixel(std::uint32_t rgb) {
        return CanvasBlack | ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
    }
    const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }

    void layOut() {
        stage_ = web::measureStage();
        const web::CanvasPlace place = web::canvasPlace(stage_);
        web::placeCanvas(place);
        web::placeStatusStrip(stage_, place);
    }

    void noteInput() {
        inputSinceWait_ = true;
        web::wakeFromWait();
    }

    // Off the stage the pointer stays where it left the picture, unless a drag goes on.
    void pointerAt(long clientX, long clientY) {
        const double x = static_cast<double>(clientX), y = static_cast<double>(clientY);
        overStage_ = web::onStage(stage_, x, y);
        if (!overStage_ && held_ == 0) return;
        units_ = web::unitsAtClient(stage_, x, y);
        warped_ = false;
    }

    // Shift and Ctrl as the last mouse event found them.
    void noteModifiers(const EmscriptenMouseEvent& e) {
        shift_ = e.shiftKey != 0;
        ctrl_ = e.ctrlKey != 0;
    }

    void setClipboardText(const std::string& text) override { web::writeClipboard(text); }
    std::optional<std::string> clipboardText() override { return web::lastPastedText(); }

    bool mouseDown(const EmscriptenMouseEvent& e) {
        web::readyBell();
        noteModifiers(e);
        attentive_ = true;
        pointerAt(e.clientX, e.clientY);
        const unsigned short bit = buttonBit(e.button);
        setHeld(static_cast<unsigned short>(held_ | bit));
        noteInput();
        return bit != 0;  // the page does nothing else with a press on the picture
    }

    void mouseUp(const EmscriptenMouseEvent& e) {
        noteModifiers(e);
        setHeld(static_cast<unsigned short>(held_ & ~buttonBit(e.button)));
        noteInput();
    }

    void mouseMove(const EmscriptenMouseEvent& e) {
        // `buttons` says what is held now: a release outside the page is not missed.
        noteModifiers(e);
        setHeld(static_cast<unsigned short>(held_ & (e.buttons & (LeftButtonBit | RightButtonBit))));
        attentive_ = true;
        pointerAt(e.clientX, e.clientY);
        noteInput();
    }

    // The buttons change: the reading right after it is kept until the
    // editor has been handed it, so a click over before its next look counts.
    void setHeld(unsigned short buttons) {
        if (buttons == held_) return;
        held_ = buttons;
        if (!open_ || !attentive_) return;
        PointerReading change;
        change.x = units_.x;
        change.y = units_.y;
        change.left = (held_ & LeftButtonBit) != 0;
        change.right = (held_ & RightButtonBit) != 0;
        change.inWindow = overStage_;
        change.shift = shift_;
        change.ctrl = ctrl_;
        input_.addButtonChange(change);
    }

    void pointerGone() {
        if (held_ != 0) return;  // a drag follows the mouse outside the page
        overStage_ = false;
        noteInput();
    }

    void inattentive() {
        attentive_ = false;
        held_ = 0;
        input_.forgetButtonChanges();
        noteInput();
    }

    void wheel(const EmscriptenWheelEvent& e) {
        const WheelTurn turn =
            wheelNotches_.add(e.deltaX, e.deltaY, static_cast<web::WheelUnit>(e.deltaMode), e.mouse.shiftKey != 0);
        input_.addWheel(turn);
        if (turn.down != 0 || turn.right != 0) noteInput();
    }

    bool keyDown(const EmscriptenKeyboardEvent& e) {
        web::readyBell();
        const web::KeyAction action =
            web::keyAction(e.key, web::KeyModifiers{e.ctrlKey != 0, e.shiftKey != 0, e.altKey != 0, e.metaKey != 0});
        switch (action.kind) {
            case web::KeyAction::Kind::Ignore: return false;
            case web::KeyAction::Kind::FullScreen:
                if (!e.repeat) web::toggleFullScreen();
                return true;
            case web::KeyAction::Kind::ToEditor:
                if (!input_.addKey(action.press, e.repeat != 0)) return true;
                noteInput();
                // Ctrl+V is let through, so that the browser hands the page
                // the clipboard's text in a paste event before the editor looks.
                return !(action.press.ctrl && action.press.code == "\x16");
        }
        return false;
    }

    void installHandlers() {
        if (handlersInstalled_) return;
        handlersInstalled_ = true;
        web::watchPastes();
        void* self = this;
        emscripten_set_mousedown_callback("#stage", self, true,
                                          [](int, const EmscriptenMouseEvent* e, void* b) -> EM_BOOL {
                                              return static_cast<WebBackend*>(b)->mouseDown(*e);
                                          });
        emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, true,
                                        [](int, const EmscriptenMouseEvent* e, void* b) -> EM_BOOL {
                                            static_cast<WebBackend*>(b)->mouseUp(*e);
                                            return false;
                                        });
        emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, true,
                                          [](int, const EmscriptenMouseEvent* e, void* b) -> EM_BOOL {
                                              static_cast<WebBackend*>(b)->mouseMove(*e);
                                              return false;
                                          });
        emscripten_set_mouseleave_callback("#stage", self, true,
                                           [](int, const EmscriptenMouseEvent*, void* b) -> EM_BOOL {
                                               static_cast<WebBackend*>(b)->pointerGone();
                                               return false;
                                           });
        emscripten_set_wheel_callback("#stage", self, true, [](int, const EmscriptenWheelEvent* e, void* b) -> EM_BOOL {
            static_cast<WebBackend*>(b)->wheel(*e);
            return true;  // the page itself does not scroll
        });
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, true,
                                        [](int, const EmscriptenKeyboardEvent* e, void* b) -> EM_BOOL {
                                            return static_cast<WebBackend*>(b)->keyDown(*e);
                                        });
        emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, true,
                                     [](int, const EmscriptenFocusEvent*, void* b) -> EM_BOOL {
                                         static_cast<WebBackend*>(b)->inattentive();
                                         return false;
                                     });
        emscripten_set_visibilitychange_callback(self, true,
                                                 [](int, const EmscriptenVisibilityChangeEvent* e, void* b) -> EM_BOOL {
                                                     if (e->hidden) static_cast<WebBackend*>(b)->inattentive();
                                                     return false;
                                                 });
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, true,
                                       [](int, const EmscriptenUiEvent*, void* b) -> EM_BOOL {
                                           static_cast<WebBackend*>(b)->layOut();
                                           return false;
                                       });
        emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, true,
                                                 [](int, const EmscriptenFullscreenChangeEvent*, void* b) -> EM_BOOL {
                                                     static_cast<WebBackend*>(b)->layOut();
                                                     return false;
                                                 });
    }

    void removeHandlers() {
        if (!handlersInstalled_) return;
        handlersInstalled_ = false;
        emscripten_html5_remove_all_event_listeners();
    }

    const bool keepsFiles_;
    bool open_ = false;
    bool handlersInstalled_ = false;
    std::vector<std::uint32_t> pixels_;  // the canvas's pixels
    WindowPicture picture_;
    web::StageGeometry stage_;
    MouseUnits units_{ScreenWidth, ScreenHeight / 2};
    bool overStage_ = false;
    bool attentive_ = true;
    unsigned short held_ = 0;
    bool shift_ = false, ctrl_ = false;
    bool warped_ = false;
    MouseUnits warpedTo_;
    web::WheelNotches wheelNotches_;
    InputQueue input_;  // keys, presses and releases, wheel notches not handed out yet
    bool inputSinceWait_ = false;
    LocalClock clock_;
};

}  // namespace

std::unique_ptr<Backend> makeWebBackend(bool keepsFiles) { return std::make_unique<WebBackend>(keepsFiles); }

}  // namespace tessel
