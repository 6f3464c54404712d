#include "backends/headless/headless_backend.h"

#include "platform/key_codes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace tessel {

namespace {

constexpr double SecondsPerDay = 86400.0;
// Virtual time is a sum of many small steps; an event is due when the sum has
// come within this much of its time, so 10 steps of 0.1 s reach 1 s.
constexpr double Slack = 1e-9;

int clampX(int x) { return std::clamp(x, 0, 2 * ScreenWidth - 1); }
int clampY(int y) { return std::clamp(y, 0, ScreenHeight - 1); }

}  // namespace

HeadlessBackend::HeadlessBackend() : HeadlessBackend(Options{}) {}

HeadlessBackend::HeadlessBackend(Options options)
    : options_(options), now_(options.startSeconds), scriptEnd_(options.startSeconds) {
    const int scale = std::max(1, options_.windowScale);
    resizeWindow(ScreenWidth * scale, ScreenHeight * scale);
}

void HeadlessBackend::resizeWindow(int width, int height) {
    windowWidth_ = std::max(1, width);
    windowHeight_ = std::max(1, height);
    windowPixels_.assign(static_cast<std::size_t>(windowWidth_) * static_cast<std::size_t>(windowHeight_), 0x00FF00FFu);
    sent_ = windowPicture_.redraw(WindowPixels{windowPixels_.data(), windowWidth_, windowHeight_, windowWidth_});
}

void HeadlessBackend::exposeWindow() {
    std::fill(windowPixels_.begin(), windowPixels_.end(), 0x00FF00FFu);  // whatever covered it
    sent_ = windowPicture_.redraw(WindowPixels{windowPixels_.data(), windowWidth_, windowHeight_, windowWidth_});
}

// Script times count from the moment of scripting: steps written after the
// editor has already run for a while are not all due at once.
HeadlessBackend& HeadlessBackend::append(std::function<void(HeadlessBackend&)> apply, bool editorCall) {
    scriptEnd_ = std::max(scriptEnd_, now_);
    events_.push_back(Event{scriptEnd_, std::move(apply), editorCall});
    deliveredLast_ = false;
    return *this;
}

HeadlessBackend& HeadlessBackend::wait(double seconds) {
    scriptEnd_ = std::max(scriptEnd_, now_) + std::max(seconds, 0.0);
    deliveredLast_ = false;
    return *this;
}

HeadlessBackend& HeadlessBackend::moveTo(int x, int y) {
    return append([x, y](HeadlessBackend& m) {
        m.pointer_.x = clampX(x);
        m.pointer_.y = clampY(y);
    });
}

HeadlessBackend& HeadlessBackend::buttons(bool left, bool right) {
    return append([left, right](HeadlessBackend& m) {
        if (m.pointer_.left == left && m.pointer_.right == right) return;
        m.pointer_.left = left;
        m.pointer_.right = right;
        m.input_.addButtonChange(m.pointer_);
    });
}

HeadlessBackend& HeadlessBackend::modifiers(bool shift, bool ctrl) {
    return append([shift, ctrl](HeadlessBackend& m) {
        m.pointer_.shift = shift;
        m.pointer_.ctrl = ctrl;
    });
}

HeadlessBackend& HeadlessBackend::wheel(int down, int right, bool shift) {
    return append([down, right, shift](HeadlessBackend& m) { m.input_.addWheel(WheelTurn{down, right, shift}); });
}

HeadlessBackend& HeadlessBackend::leaveWindow() {
    return append([](HeadlessBackend& m) { m.pointer_.inWindow = false; });
}

HeadlessBackend& HeadlessBackend::enterWindow() {
    return append([](HeadlessBackend& m) { m.pointer_.inWindow = true; });
}

HeadlessBackend& HeadlessBackend::key(std::string k) { return key(KeyPress{std::move(k)}); }

HeadlessBackend& HeadlessBackend::key(KeyPress k) {
    return append([k = std::move(k)](HeadlessBackend& m) { m.input_.addKey(k); });
}

HeadlessBackend& HeadlessBackend::ctrlKey(char letter, bool shift) { return key(ctrlLetter(letter, shift)); }

HeadlessBackend& HeadlessBackend::typeText(const std::string& text) {
    for (char c : text) key(std::string(1, c));
    return *this;
}

HeadlessBackend& HeadlessBackend::requestClose() {
    return append([](HeadlessBackend& m) { m.quit_ = true; });
}

HeadlessBackend& HeadlessBackend::call(std::function<void()> action) {
    return append([action = std::move(action)](HeadlessBackend&) { action(); }, true);
}

HeadlessBackend& HeadlessBackend::request(MachineRequest r) {
    return append([r = std::move(r)](HeadlessBackend& m) { m.requests_.push_back(r); });
}

MachineRequest HeadlessBackend::takeRequest() {
    if (requests_.empty()) return {};
    MachineRequest r = std::move(requests_.front());
    requests_.pop_front();
    return r;
}

HeadlessBackend& HeadlessBackend::click(int x, int y, bool left, double hold, double after) {
    moveTo(x, y);
    buttons(left, !left);
    wait(hold);
    buttons(false, false);
    return wait(after);
}

HeadlessBackend& HeadlessBackend::quickClick(int x, int y, bool left, double after) {
    moveTo(x, y);
    buttons(left, !left);
    buttons(false, false);
    return wait(after);
}

std::uint8_t HeadlessBackend::framePixel(int x, int y) const {
    if (lastFrame_.empty()) throw std::logic_error("no frame has been presented");
    if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) throw std::out_of_range("pixel outside the frame");
    return lastFrame_[static_cast<std::size_t>(y) * ScreenWidth + static_cast<std::size_t>(x)];
}

void HeadlessBackend::advance(double seconds) {
    if (std::isfinite(seconds) && seconds > 0) now_ += seconds;
}

// Applies every event whose time has come, in order. Outside a poll of the
// editor a call() event waits, and so do all events after it.
bool HeadlessBackend::runDueEvents(bool inPoll) {
    bool applied = false;
    while (!events_.empty() && events_.front().at <= now_ + Slack) {
        if (events_.front().editorCall && !inPoll) break;
        Event event = std::move(events_.front());
        events_.pop_front();
        const std::size_t keysBefore = input_.keysWaiting();
        event.apply(*this);
        applied = true;
        if (input_.keysWaiting() > keysBefore || quit_) keysSinceWait_ = true;
    }
    return applied;
}

bool HeadlessBackend::scriptOver() const {
    if (!events_.empty() || now_ + Slack < scriptEnd_) return false;
    return input_.keysWaiting() == 0 || now_ + Slack >= scriptEnd_ + options_.keyGrace;
}

bool HeadlessBackend::pointerPresent() { return options_.pointerPresent; }

void HeadlessBackend::openWindow() {
    windowOpen_ = true;
    textMode_ = false;
}

void HeadlessBackend::showStatusStrip(const StatusStrip* strip) {
    ++strips_;
    if (strip == nullptr) {
        strip_.clear();
        stripText_.clear();
    } else {
        strip_.assign(strip->attributes, strip->attributes + ScreenWidth * StatusLineHeight);
        stripText_ = strip->text;
    }
}

void HeadlessBackend::present(const Frame& frame) {
    lastFrame_.assign(frame.attributes, frame.attributes + ScreenWidth * ScreenHeight);
    lastColours_ = *frame.colours;
    sent_ = windowPicture_.present(frame, lastColours_, 0,
                                   WindowPixels{windowPixels_.data(), windowWidth_, windowHeight_, windowWidth_});
    ++presents_;
    lastPresentAt_ = now_;
}

// A look sees the machine as it is now; time moves on after it, so the very
// first look of a test sees its start time.
PointerReading HeadlessBackend::readPointer() {
    runDueEvents(true);
    PointerReading reading = pointer_;
    if (const auto change = input_.takeButtonChange()) {
        reading = *change;
        // The last change of a finished script may already show its final state.
        const bool final = !input_.buttonChangesWaiting() && reading.x == pointer_.x && reading.y == pointer_.y &&
                           reading.left == pointer_.left && reading.right == pointer_.right &&
                           reading.inWindow == pointer_.inWindow;
        if (final && scriptOver()) deliveredLast_ = true;
    } else if (scriptOver()) {
        // One reading shows the state the last event left; the next one ends the run.
        if (deliveredLast_) throw ScriptEnded{};
        deliveredLast_ = true;
    }
    input_.handOutWheel(reading);  // notches count once
    advance(options_.pollStep);
    return reading;
}

void HeadlessBackend::warpPointer(int x, int y) {
    pointer_.x = clampX(x);
    pointer_.y = clampY(y);
}

std::optional<KeyPress> HeadlessBackend::nextKey() {
    runDueEvents(true);
    std::optional<KeyPress> k = input_.takeKey();
    if (k) keyTakenSinceWait_ = true;
    return k;
}

double HeadlessBackend::secondsSinceMidnight() {
    runDueEvents(false);
    double seconds = std::fmod(now_, SecondsPerDay);
    if (seconds < 0) seconds += SecondsPerDay;
    advance(options_.pollStep);
    return seconds;
}

// When the next thing can happen: the next event, the end of the script's
// last wait, or the end of the grace for unread keys; infinity when nothing will.
double HeadlessBackend::nextInputTime() const {
    // A call() runs only in a poll, and every event after it waits for it:
    // nothing happens during this wait.
    if (!events_.empty())
        return events_.front().editorCall && events_.front().at <= now_ + Slack
                   ? std::numeric_limits<double>::infinity()
                   : events_.front().at;
    if (now_ + Slack < scriptEnd_) return scriptEnd_;
    if (input_.keysWaiting() != 0 && now_ + Slack < scriptEnd_ + options_.keyGrace)
        return scriptEnd_ + options_.keyGrace;
    return std::numeric_limits<double>::infinity();
}

// As the real window's wait does: input that came in since the last wait may
// not have been looked at yet, so the wait returns at once; so it does while
// the editor is reading keys and more keys wait.
void HeadlessBackend::idle(double maxSeconds) {
    const bool arrivedNow = runDueEvents(false);
    const bool keysToRead = keyTakenSinceWait_ && input_.keysWaiting() != 0;
    const bool unseen = arrivedNow || keysSinceWait_ || keysToRead || input_.buttonChangesWaiting();
    keyTakenSinceWait_ = false;
    keysSinceWait_ = false;
    if (unseen) return;
    const double until = std::min(now_ + std::max(0.0, maxSeconds), nextInputTime());
    if (std::isfinite(until) && until > now_) {
        now_ = until;
        ++wakeUps_;
    }
    runDueEvents(false);
    keysSinceWait_ = false;
}

void HeadlessBackend::beep() { ++beeps_; }

void HeadlessBackend::enterTextMode() {
    textMode_ = true;
    windowOpen_ = false;
    printed_.clear();
}

void HeadlessBackend::printLine(std::string_view line) { printed_.emplace_back(line); }

bool HeadlessBackend::quitRequested() { return quit_; }

}  // namespace tessel
