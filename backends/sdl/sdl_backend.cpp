// The real machine: one SDL2 window that shows the editor's 320 x 200 frames,
// the pointer and keyboard of that window, the wall clock and a bell.
//
// The picture is scaled by the largest whole factor that fits the window,
// nearest-neighbour, and centred with black bars; a window smaller than the
// picture shrinks it to fit instead of cutting it. The pointer is never
// grabbed: while the window has the input focus and the pointer leaves it,
// the pointer counts as the nearest point of the window's edge, so holding it
// against (or past) an edge scrolls as it would on a full screen. Without the
// focus the pointer is parked away from the screen's border with no buttons,
// so an editor in the background neither scrolls nor edits.
#include "backends/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "backends/sdl/sdl_keys.h"
#include "backends/sdl/sdl_lost_display.h"
#include "backends/sdl/sdl_signal_wake.h"
#include "backends/sdl/sdl_tone.h"
#include "backends/sdl/sdl_window_icon.h"
#include "backends/sdl/sdl_window_surface.h"
#include "platform/error_codes.h"
#include "platform/idle_tasks.h"
#include "platform/input_queue.h"
#include "platform/key_codes.h"
#include "platform/local_clock.h"
#include "platform/picture_fit.h"
#include "platform/service_error.h"
#include "platform/wake_counter.h"

namespace tessel {

namespace {

struct DestroyWindow {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
using WindowHandle = std::unique_ptr<SDL_Window, DestroyWindow>;

// SDL's video subsystem, held for as long as the backend lives, on a driver
// that shows its window to a person. Left to itself SDL falls back on its
// offscreen driver when no display answers: the editor would then "open" a
// window nobody sees and wait for ever for a click. A driver named in
// SDL_VIDEODRIVER is taken as it is (the tests' dummy display).
class VideoSubsystem {
public:
    // The editor answers SIGINT and SIGTERM itself (platform/termination_signals.h);
    // SDL would turn them into a close request. The X error handler goes in
    // before SDL's video starts (sdl_lost_display.h says why).
    VideoSubsystem() : up_((SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"), sdl::watchDisplayErrors(), start())) {}
    ~VideoSubsystem() {
        if (up_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    bool up() const { return up_; }
    // Why there is no display, as one line.
    const std::string& failure() const { return failure_; }

private:
    bool start() {
        const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if (chosen != nullptr && *chosen != '\0') {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
            failure_ = std::string("video driver ") + chosen + ": " + SDL_GetError();
            return false;
        }
        const char* x = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        const bool hasX = x != nullptr && *x != '\0';
        const bool hasWayland = wayland != nullptr && *wayland != '\0';
        std::vector<const char*> drivers;
        if (hasX) drivers.push_back("x11");
        // A compositor's socket is in XDG_RUNTIME_DIR (without one,
        // libwayland only complains on standard error).
        if (hasWayland || std::getenv("XDG_RUNTIME_DIR") != nullptr) drivers.push_back("wayland");
        drivers.push_back("KMSDRM");  // the console's own screen
        std::string reasons;
        for (const char* driver : drivers) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
            if (std::string_view(driver) == "x11") reasons = std::string("cannot open X display ") + x;
        }
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!hasX && !hasWayland) reasons = "DISPLAY and WAYLAND_DISPLAY are not set";
        if (reasons.empty()) reasons = std::string("cannot reach the Wayland display ") + wayland;
        failure_ = "no display to show the window on (" + reasons + ")";
        return false;
    }

    std::string failure_;
    bool up_;
};

constexpr int MouseUnitsWide = 2 * ScreenWidth;  // x runs 0..639
// How long the bell keeps its sound device after a tone.
constexpr double BellQuietSeconds = 2.0;

class SdlBackend final : public Backend {
public:
    SdlBackend() = default;

    ~SdlBackend() override { closeWindow(); }

    bool pointerPresent() override {
        // A desktop that can show a window has a pointer.
        if (!video_) {
            video_ = std::make_unique<VideoSubsystem>();
            if (!video_->up()) std::fprintf(stderr, "tessel: %s\n", video_->failure().c_str());
        }
        return video_->up();
    }

    void openWindow() override {
        if (window_) return;
        if (!pointerPresent()) raiseError(error::DeviceUnavailable, "cannot open a window: " + video_->failure());
        // A 320 x 200 picture scaled by a whole factor needs no graphics card:
        // the window's own framebuffer starts faster and keeps the editor at
        // about 16 MB, where loading a GL driver (llvmpipe on a machine
        // without one) costs some 90 MB. The environment variable of the
        // same name still chooses otherwise.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        // A pressed button already keeps the pointer's events coming to the
        // window until its release (X and Wayland grab it implicitly), so a
        // drag past the window's edge goes on without SDL's own grab, which
        // waits twice for the X server on every press (a third of the time
        // from a press to its picture).
        SDL_SetHintWithPriority(SDL_HINT_MOUSE_AUTO_CAPTURE, "0", SDL_HINT_DEFAULT);

        SDL_Rect usable{0, 0, ScreenWidth, ScreenHeight};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
        int scale = wholeScaleFor(usable.w, usable.h);
        window_.reset(SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       ScreenWidth * scale, ScreenHeight * scale,
                                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE));
        if (!window_) raiseError(error::DeviceUnavailable, std::string("cannot open a window: ") + SDL_GetError());
        sdl::endOnLostDisplay(window_.get());
        // The desktop's frame around the window must fit as well.
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(window_.get(), &top, &left, &bottom, &right) == 0) {
            int framed = wholeScaleFor(usable.w - left - right, usable.h - top - bottom);
            if (framed < scale) {
                scale = framed;
                SDL_SetWindowSize(window_.get(), ScreenWidth * scale, ScreenHeight * scale);
                SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            }
        }
        SDL_SetWindowMinimumSize(window_.get(), ScreenWidth / 2, ScreenHeight / 2);

        surface_ = std::make_unique<sdl::WindowSurface>(window_.get());
        if (!surface_->usable())
            raiseError(error::DeviceUnavailable, std::string("cannot draw in the window: ") + SDL_GetError());

        SDL_ShowCursor(SDL_DISABLE);  // the editor draws its own cursor
        SDL_StartTextInput();
        SDL_ShowWindow(window_.get());
        SDL_RaiseWindow(window_.get());
        pumpEvents();
        render();
    }

    void present(const Frame& frame) override {
        if (!window_) return;
        surface_->present(frame);
    }

    // The window grows (or shrinks back) by the strip at the picture's
    // scale, unless it fills the screen, where the picture shrinks instead.
    void showStatusStrip(const StatusStrip* strip) override {
        if (!window_) return;
        const bool was = surface_->stripShown();
        const int scale = std::max(1, pictureBox().w / ScreenWidth);
        surface_->showStrip(strip);
        if (was == surface_->stripShown()) return;
        const Uint32 flags = SDL_GetWindowFlags(window_.get());
        if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0) return;
        int w = 0, h = 0;
        SDL_GetWindowSize(window_.get(), &w, &h);
        const double perWindow = outputScale();
        const int grow = static_cast<int>(std::lround(StatusLineHeight * scale / perWindow));
        SDL_SetWindowSize(window_.get(), w, std::max(1, was ? h - grow : h + grow));
        if (!was) keepBottomOnDesktop();
    }

    PointerReading readPointer() override {
        pumpEvents();
        pointerSinceLook_ = false;
        if (!window_) return parked_;
        PointerReading reading;
        if (hasFocus()) {
            if (const auto change = input_.takeButtonChange()) {
                // A press or release not handed out yet, as it was then.
                reading = *change;
            } else {
                SDL_Point at = pointerInWindow();
                const Uint32 held = SDL_GetMouseState(nullptr, nullptr);
                buttonsSeen_ = held;
                reading = unitsAt(at);
                if (warped_ && at.x == warpedTo_.x && at.y == warpedTo_.y) {
                    reading.x = warpedUnits_.x;  // keep the half pixel that the window cannot show
                    reading.y = warpedUnits_.y;
                } else {
                    warped_ = false;
                }
                reading.left = (held & SDL_BUTTON_LMASK) != 0;
                reading.right = (held & SDL_BUTTON_RMASK) != 0;
                withModifiers(reading);
            }
        } else {
            reading = parked_;
            if (SDL_GetMouseFocus() == window_.get()) {
                SDL_Point at{};
                SDL_GetMouseState(&at.x, &at.y);
                reading = unitsAt(at);
            }
            input_.park(reading);
            buttonsSeen_ = 0;
        }
        parked_ = reading;
        reading.inWindow = fullScreen() || SDL_GetMouseFocus() == window_.get();
        // Changes still kept are input the editor has not looked at yet.
        pointerSinceLook_ = input_.buttonChangesWaiting();
        input_.handOutWheel(reading);
        return reading;
    }

    void warpPointer(int x, int y) override {
        parked_.x = std::clamp(x, 0, MouseUnitsWide - 1);
        parked_.y = std::clamp(y, 0, ScreenHeight - 1);
        // Only a window that the user is working in may move the pointer.
        if (!window_ || !hasFocus()) return;
        SDL_Rect box = pictureBox();
        double outputPerWindow = outputScale();
        int wx = static_cast<int>(std::floor((box.x + (parked_.x + 0.5) * box.w / MouseUnitsWide) / outputPerWindow));
        int wy = static_cast<int>(std::floor((box.y + (parked_.y + 0.5) * box.h / ScreenHeight) / outputPerWindow));
        SDL_WarpMouseInWindow(window_.get(), wx, wy);
        warped_ = true;
        warpedTo_ = SDL_Point{wx, wy};
        warpedUnits_ = SDL_Point{parked_.x, parked_.y};
    }

    std::optional<KeyPress> nextKey() override {
        pumpEvents();
        std::optional<KeyPress> key = input_.takeKey();
        if (key) keyTakenSinceWait_ = true;
        return key;
    }

    double secondsSinceMidnight() override { return clock_.secondsSinceMidnight(); }

    // Sleeps until an event arrives or maxSeconds have passed (no bound when
    // it is infinite). Input already taken in that the editor may not have
    // looked at yet (events pumped since its last look, presses and releases
    // not handed out, keys it is reading) makes the wait return at once instead.
    void idle(double maxSeconds) override {
        if (!window_) {
            if (maxSeconds > 0) {
                signalWake_.sleep(maxSeconds);
                wakeUps_.count();
            }
            return;
        }
        const bool unseen = pumpEvents() || keysSinceWait_ || (keyTakenSinceWait_ && input_.keysWaiting() != 0) ||
                            pointerSinceLook_ || input_.buttonChangesWaiting() || quit_;
        keysSinceWait_ = false;
        keyTakenSinceWait_ = false;
        pointerSinceLook_ = false;
        if (unseen || !(maxSeconds > 0)) return;
        // A pointer outside the window is not followed: without a button it
        // changes nothing, and with one held the window keeps hearing of it.
        // A signal to end comes as an event (SignalWake).
        const double bound = maxSeconds;
        if (std::isfinite(bound)) {
            // Rounded up, so a wait for a time never wakes before it.
            const double ms = std::ceil(bound * 1000.0);
            SDL_WaitEventTimeout(nullptr, ms >= 1e9 ? 1000000000 : static_cast<int>(ms));
        } else {
            SDL_WaitEvent(nullptr);
        }
        wakeUps_.count();
        pumpEvents();
        keysSinceWait_ = false;
        pointerSinceLook_ = false;
    }

    void beep() override {
        tone_.sound();
        // A quiet bell gives its sound device back (held back by every new tone).
        scheduleIdleTask("release the bell", BellQuietSeconds, [this] { tone_.release(); });
    }

    void enterTextMode() override { closeWindow(); }

    void printLine(std::string_view line) override {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    bool quitRequested() override { return quit_; }
    void forgetQuitRequest() override { quit_ = false; }

    void setIcon(const std::vector<std::uint32_t>& pixels, int size) override {
        if (window_) sdl::setWindowIcon(window_.get(), pixels, size);
    }

    void setTitle(std::string_view title) override {
        title_ = title;
        if (window_) SDL_SetWindowTitle(window_.get(), title_.c_str());
    }

private:
    void closeWindow() {
        if (!window_) return;
        sdl::windowClosing();
        SDL_StopTextInput();
        surface_.reset();
        window_.reset();
    }

    // A window grown past the bottom of the desktop's usable area (a window
    // centred for the picture alone, the strip added) moves up by as much,
    // as far as its frame's top edge allows, so that the strip's last line
    // is not cut off.
    void keepBottomOnDesktop() {
        SDL_Rect usable{};
        const int display = SDL_GetWindowDisplayIndex(window_.get());
        if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
        int x = 0, y = 0, w = 0, h = 0, top = 0, left = 0, bottom = 0, right = 0;
        SDL_GetWindowPosition(window_.get(), &x, &y);
        SDL_GetWindowSize(window_.get(), &w, &h);
        if (SDL_GetWindowBordersSize(window_.get(), &top, &left, &bottom, &right) != 0) top = bottom = 0;
        const int below = y + h + bottom - (usable.y + usable.h);
        const int raised = std::max(usable.y + top, y - below);
        if (below > 0 && raised < y) SDL_SetWindowPosition(window_.get(), x, raised);
    }

    bool fullScreen() const { return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

    bool hasFocus() const { return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) != 0; }

    // Surface pixels per window coordinate (above 1 on high-density screens).
    double outputScale() const { return surface_->outputScale(); }

    // Where the picture sits in the window's surface, letterboxed.
    SDL_Rect pictureBox() const { return surface_->pictureBox(); }

    // The pointer in window coordinates; outside the window, the nearest
    // point of its edge. Inside, the window's own pointer events are the
    // surer source: the desktop's position may lag behind a moved pointer.
    SDL_Point pointerInWindow() const {
        if (SDL_GetMouseFocus() == window_.get()) {
            SDL_Point at{};
            SDL_GetMouseState(&at.x, &at.y);
            return at;
        }
        int gx = 0, gy = 0, wx = 0, wy = 0, ww = 1, wh = 1;
        SDL_GetGlobalMouseState(&gx, &gy);
        SDL_GetWindowPosition(window_.get(), &wx, &wy);
        SDL_GetWindowSize(window_.get(), &ww, &wh);
        return SDL_Point{std::clamp(gx - wx, 0, ww - 1), std::clamp(gy - wy, 0, wh - 1)};
    }

    // Window coordinates to mouse units; the black bars count as the
    // picture's nearest edge.
    PointerReading unitsAt(SDL_Point at) const {
        SDL_Rect box = pictureBox();
        double s = outputScale();
        MouseUnits units = mouseUnitsAt((at.x + 0.5) * s, (at.y + 0.5) * s, PictureBox{box.x, box.y, box.w, box.h});
        PointerReading r;
        r.x = units.x;
        r.y = units.y;
        return r;
    }

    void render() {
        if (window_) surface_->redraw();
    }

    void toggleFullScreen() {
        bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        render();
    }

    // Takes in every queued event; true when there was one.
    bool pumpEvents() {
        bool redraw = false;
        bool any = false;
        const std::size_t keysBefore = input_.keysWaiting();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            any = true;
            switch (event.type) {
                case SDL_QUIT: quit_ = true; break;
                case SDL_WINDOWEVENT:
                    switch (event.window.event) {
                        case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
                        case SDL_WINDOWEVENT_EXPOSED:
                        case SDL_WINDOWEVENT_SHOWN:
                        case SDL_WINDOWEVENT_RESTORED:
                        case SDL_WINDOWEVENT_SIZE_CHANGED: redraw = true; break;
                        default: break;
                    }
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    keepButtonChange(event.button);
                    pointerSinceLook_ = true;
                    break;
                case SDL_MOUSEMOTION: pointerSinceLook_ = true; break;
                case SDL_MOUSEWHEEL: {
                    input_.addWheel(sdl::wheelTurn(event.wheel, (SDL_GetModState() & KMOD_SHIFT) != 0));
                    pointerSinceLook_ = true;
                    break;
                }
                case SDL_KEYDOWN: keyDown(event.key.keysym, event.key.repeat != 0); break;
                case SDL_TEXTINPUT:
                    for (std::string& c : sdl::typedCharacters(event.text.text))
                        input_.addKey(KeyPress{std::move(c), false, (SDL_GetModState() & KMOD_SHIFT) != 0});
                    break;
                default: break;
            }
        }
        if (input_.keysWaiting() > keysBefore) keysSinceWait_ = true;
        if (redraw) render();
        return any;
    }

    // A press or release of the left or right button in the window that has
    // the input, kept as the reading right after it: where it happened (the
    // window's nearest point when a drag ends outside) and what is held then.
    void keepButtonChange(const SDL_MouseButtonEvent& event) {
        const Uint32 bit = SDL_BUTTON(event.button);
        if (!window_ || !hasFocus() || (bit != SDL_BUTTON_LMASK && bit != SDL_BUTTON_RMASK)) return;
        buttonsSeen_ = event.state == SDL_PRESSED ? (buttonsSeen_ | bit) : (buttonsSeen_ & ~bit);
        int w = 1, h = 1;
        SDL_GetWindowSize(window_.get(), &w, &h);
        const SDL_Point at{std::clamp(event.x, 0, std::max(w, 1) - 1), std::clamp(event.y, 0, std::max(h, 1) - 1)};
        PointerReading change = unitsAt(at);
        if (warped_ && at.x == warpedTo_.x && at.y == warpedTo_.y) {
            change.x = warpedUnits_.x;
            change.y = warpedUnits_.y;
        }
        change.left = (buttonsSeen_ & SDL_BUTTON_LMASK) != 0;
        change.right = (buttonsSeen_ & SDL_BUTTON_RMASK) != 0;
        change.inWindow = fullScreen() || SDL_GetMouseFocus() == window_.get();
        withModifiers(change);
        input_.addButtonChange(change);
    }

    // Shift and Ctrl as the keyboard holds them now (a button event is
    // taken in as it comes, so that is as they were at the press).
    static void withModifiers(PointerReading& reading) {
        const SDL_Keymod held = SDL_GetModState();
        reading.shift = (held & KMOD_SHIFT) != 0;
        reading.ctrl = (held & KMOD_CTRL) != 0;
    }

    void setClipboardText(const std::string& text) override {
        if (window_) SDL_SetClipboardText(text.c_str());
    }

    std::optional<std::string> clipboardText() override {
        if (!window_ || !SDL_HasClipboardText()) return std::nullopt;
        char* text = SDL_GetClipboardText();
        if (!text) return std::nullopt;
        std::string copy(text);
        SDL_free(text);
        return copy;
    }

    void keyDown(const SDL_Keysym& key, bool repeat) {
        bool alt = (key.mod & KMOD_ALT) != 0;
        bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
        if (key.sym == SDLK_F11 || (alt && enter)) {
            if (!repeat && window_) toggleFullScreen();
            return;
        }
        std::optional<KeyPress> press = sdl::keyPress(key);
        if (!press) return;
        input_.addKey(std::move(*press), repeat);
    }

    std::unique_ptr<VideoSubsystem> video_;
    // Ends before the video subsystem does: its thread posts to SDL's queue.
    sdl::SignalWake signalWake_;
    WindowHandle window_;
    std::unique_ptr<sdl::WindowSurface> surface_;
    sdl::Tone tone_;
    InputQueue input_;  // keys, presses and releases, wheel notches not handed out yet
    PointerReading parked_{ScreenWidth, ScreenHeight / 2, false, false};
    Uint32 buttonsSeen_ = 0;  // the buttons as the last kept change (or reading) left them
    bool warped_ = false;
    SDL_Point warpedTo_{};
    SDL_Point warpedUnits_{};
    bool quit_ = false;
    bool keysSinceWait_ = false;      // keys came in after the last wait
    bool pointerSinceLook_ = false;   // the pointer moved or a button changed after the last reading
    bool keyTakenSinceWait_ = false;  // the editor is reading keys
    WakeCounter wakeUps_;
    std::string title_ = "TESSEL";
    LocalClock clock_;
};

}  // namespace

std::unique_ptr<Backend> makeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace tessel
