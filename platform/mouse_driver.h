#pragma once
// The mouse driver's own state, the way a PC mouse driver keeps it: a show
// counter (the cursor is on screen only while it is 0), the position clamped
// to the limits, the graphics cursor with its hot spot and the shapes it is
// chosen from. It turns the backend's pointer readings into the driver's;
// the machine (platform/emulated_machine.h) asks the backend for them.
#include <cstdint>
#include <string>

#include "platform/backend.h"
#include "platform/cursor_shapes.h"
#include "platform/wheel.h"

namespace tessel {

struct MouseReading {
    std::int16_t left = 0;   // -1 while held, 0 otherwise
    std::int16_t right = 0;  // -1 while held, 0 otherwise
    std::int16_t x = 0;      // 0..639
    std::int16_t y = 0;      // 0..199
};

class MouseDriver {
public:
    MouseDriver();

    const CursorShapes& cursorShapes() const { return cursorShapes_; }
    void buildCursorShapes() { cursorShapes_ = editorCursorShapes(); }
    const std::string& standardArrow() const { return standardArrow_; }

    // Hides the cursor, puts back the standard arrow and the full limits and
    // forgets the wheel.
    void reset();
    void show() {
        if (showCounter_ < 0) ++showCounter_;
    }
    void hide() { --showCounter_; }
    void showAgain() { showCounter_ = 0; }
    bool cursorVisible() const { return showCounter_ == 0; }

    // What one look at the pointer found.
    struct Look {
        MouseReading reading;
        bool moved;    // the position changed
        bool changed;  // anything a pass answers changed: position, buttons, wheel, window
    };
    Look take(const PointerReading& pointer);

    // Puts the driver's pointer at (x, y), within the limits; returns where.
    MouseReading moveTo(int x, int y);
    void setLimits(int xmin, int ymin, int xmax, int ymax);
    // Raises error 5 for a shape outside 0..8.
    void setCursor(int hotX, int hotY, int shape);

    WheelTurn takeWheelTurn();
    bool inWindow() const { return lastInWindow_; }
    bool shiftHeld() const { return lastShift_; }
    bool ctrlHeld() const { return lastCtrl_; }
    int cursorShape() const { return currentShape_; }
    MouseReading position() const { return lastReading_; }

    // Draws the cursor, when it is shown, onto a 320 x 200 attribute frame.
    void composeCursor(std::uint8_t* frame) const;

private:
    static constexpr int FullXMax = 2 * ScreenWidth - 1;
    static constexpr int FullYMax = ScreenHeight - 1;

    CursorShapes cursorShapes_;
    std::string standardArrow_;
    int showCounter_ = -1;
    int limitXMin_ = 0, limitXMax_ = FullXMax;
    int limitYMin_ = 0, limitYMax_ = FullYMax;
    int hotSpotX_ = 0, hotSpotY_ = 0;
    int currentShape_ = -1;  // -1: the standard arrow
    MouseReading lastReading_{};
    WheelTurn pendingWheel_{};
    bool lastInWindow_ = true;
    bool lastShift_ = false, lastCtrl_ = false;
};

}  // namespace tessel
