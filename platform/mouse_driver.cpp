/*
 * Each reading passes through take, which clamps it to the limits, gathers its wheel notches and
 * compares it with the reading before. moveTo and setLimits rewrite that same last position, so
 * the next take measures movement from where they left it. composeCursor draws from this shared
 * state without changing it, and notches add up until takeWheelTurn or reset clears them.
 */
#include "platform/mouse_driver.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/error_codes.h"
#include "platform/service_error.h"

namespace tessel {

namespace {

// std::clamp needs low <= high, which setLimits ensures by sorting its bounds.
std::int16_t clampTo(int value, int low, int high) { return static_cast<std::int16_t>(std::clamp(value, low, high)); }

}  // namespace

MouseDriver::MouseDriver() : cursorShapes_(editorCursorShapes()), standardArrow_(standardArrowBytes()) {}

// The last position and buttons stay as they were. With the counter at -1, a single show brings
// the cursor back.
void MouseDriver::reset() {
    showCounter_ = -1;
    pendingWheel_ = {};
    currentShape_ = -1;
    hotSpotX_ = 0;
    hotSpotY_ = 0;
    limitXMin_ = 0;
    limitXMax_ = FullXMax;
    limitYMin_ = 0;
    limitYMax_ = FullYMax;
}

MouseDriver::Look MouseDriver::take(const PointerReading& pointer) {
    MouseReading reading;
    reading.left = pointer.left ? -1 : 0;
    reading.right = pointer.right ? -1 : 0;
    reading.x = clampTo(pointer.x, limitXMin_, limitXMax_);
    reading.y = clampTo(pointer.y, limitYMin_, limitYMax_);

    const bool turned = pointer.wheelDown != 0 || pointer.wheelRight != 0;
    if (turned) {
        pendingWheel_.down += pointer.wheelDown;
        pendingWheel_.right += pointer.wheelRight;
        // Written only when the wheel turned, so notches still waiting keep the Shift state of the
        // latest turn whatever later readings say.
        pendingWheel_.shift = pointer.wheelShift;
    }
    lastShift_ = pointer.shift;
    lastCtrl_ = pointer.ctrl;
    const bool crossed = pointer.inWindow != lastInWindow_;
    lastInWindow_ = pointer.inWindow;

    // Compared after clamping: a pointer moving wholly beyond a limit counts as not moved.
    const bool moved = reading.x != lastReading_.x || reading.y != lastReading_.y;
    const bool changed =
        moved || turned || crossed || reading.left != lastReading_.left || reading.right != lastReading_.right;
    lastReading_ = reading;
    return Look{reading, moved, changed};
}

MouseReading MouseDriver::moveTo(int x, int y) {
    lastReading_.x = clampTo(x, limitXMin_, limitXMax_);
    lastReading_.y = clampTo(y, limitYMin_, limitYMax_);
    return lastReading_;
}

void MouseDriver::setLimits(int xmin, int ymin, int xmax, int ymax) {
    // As a driver does, reversed bounds are taken the right way round.
    limitXMin_ = std::min(xmin, xmax);
    limitXMax_ = std::max(xmin, xmax);
    limitYMin_ = std::min(ymin, ymax);
    limitYMax_ = std::max(ymin, ymax);
    lastReading_.x = clampTo(lastReading_.x, limitXMin_, limitXMax_);
    lastReading_.y = clampTo(lastReading_.y, limitYMin_, limitYMax_);
}

void MouseDriver::setCursor(int hotX, int hotY, int shape) {
    if (shape < 0 || shape > 8)
        raiseError(error::IllegalFunctionCall, "cursor shape " + std::to_string(shape) + " does not exist");
    // The shape number is already checked here, so a refused one leaves the current cursor and hot
    // spot alone.
    if (cursorShapes_[static_cast<std::size_t>(shape)].size() != 64) buildCursorShapes();
    currentShape_ = shape;
    hotSpotX_ = hotX;
    hotSpotY_ = hotY;
}

WheelTurn MouseDriver::takeWheelTurn() { return std::exchange(pendingWheel_, WheelTurn{}); }

void MouseDriver::composeCursor(std::uint8_t* frame) const {
    if (!cursorVisible()) return;
    const std::string& shape =
        currentShape_ < 0 ? standardArrow_ : cursorShapes_[static_cast<std::size_t>(currentShape_)];
    if (shape.size() != 64) return;
    // Words are stored low byte first: bytes 0x34, 0x12 give 0x1234. Words 0..15 are the screen
    // mask rows, 16..31 the cursor mask rows.
    auto word = [&](int index) {
        auto low = static_cast<unsigned char>(shape[static_cast<std::size_t>(2 * index)]);
        auto high = static_cast<unsigned char>(shape[static_cast<std::size_t>(2 * index + 1)]);
        return static_cast<unsigned>(low | (high << 8));
    };
    // Two mouse units make one pixel: x 101 with hot spot 3 gives left edge 47.
    int left = lastReading_.x / 2 - hotSpotX_;
    int top = lastReading_.y - hotSpotY_;
    for (int row = 0; row < 16; ++row) {
        int y = top + row;
        if (y < 0 || y >= ScreenHeight) continue;
        unsigned screenMask = word(row);
        unsigned cursorMask = word(16 + row);
        for (int column = 0; column < 16; ++column) {
            int x = left + column;
            if (x < 0 || x >= ScreenWidth) continue;
            unsigned bit = 0x8000u >> column;
            std::uint8_t& pixel = frame[y * ScreenWidth + x];
            std::uint8_t keep = (screenMask & bit) ? 0x0F : 0x00;
            std::uint8_t flip = (cursorMask & bit) ? 0x0F : 0x00;
            // Screen mask 0 blackens the pixel and 1 keeps it; cursor mask 1 then inverts the four
            // attribute bits. So 0 and 1 give 15, while 1 and 1 turn attribute 5 into 10.
            pixel = static_cast<std::uint8_t>((pixel & keep) ^ flip);
        }
    }
}

}  // namespace tessel
