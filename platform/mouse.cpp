// The mouse driver services, built over the backend's pointer.
//
// The driver keeps its own state the way a PC mouse driver does: a show
// counter (the cursor is on screen only while it is 0), the position clamped to
// the limits, and the graphics cursor with its hot spot. The cursor is never
// drawn into a page; the presentation layer asks composeCursor to put it onto
// the copy of the visible page that it hands to the backend.
#include "platform/mouse.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/error_codes.h"
#include "platform/service_error.h"
#include "platform/termination_signals.h"
#include "platform/wait_for_input.h"

namespace tessel {

std::array<std::string, 10> cursorShapes;

namespace {

// The nine shapes as 16 screen-mask words then 16 cursor-mask words, bit 15
// the leftmost pixel: 0 crosshair, 1..4 up, down, left, right, 5..8 up-left,
// down-left, up-right, down-right.
constexpr std::array<std::string_view, 9> shapeTable = {
    "FEFF FC7F FC7F FC7F FC7F FC7F 8283 0101 8283 FCFF FC7F FC7F FC7F FC7F FEFF FFFF "
    "0000 0100 0100 0100 0100 0100 0000 7C7C 0000 0100 0100 0100 0100 0100 0000 0000",
    "FBFF F1FF E0FF C07F 803F 001F E0FF E0FF E0FF E0FF E0FF FFFF FFFF FFFF FFFF FFFF "
    "0400 0A00 1100 2080 4040 F1E0 1100 1100 1100 1100 1F00 0000 0000 0000 0000 0000",
    "FFFF FFFF FFFF FFFF FFFF E0FF E0FF E0FF E0FF E0FF 001F 803F C07F E0FF F1FF FBFF "
    "0000 0000 0000 0000 0000 1F00 1100 1100 1100 1100 F1E0 4040 2080 1100 0A00 0400",
    "FBFF F3FF E3FF C01F 801F 001F 801F C01F E3FF F3FF FBFF FFFF FFFF FFFF FFFF FFFF "
    "0400 0C00 1400 27E0 4020 8020 4020 27E0 1400 0C00 0400 0000 0000 0000 0000 0000",
    "FFDF FFCF FFC7 F803 F801 F800 F801 F803 FFC7 FFCF FFDF FFFF FFFF FFFF FFFF FFFF "
    "0020 0030 0028 07E4 0402 0401 0402 07E4 0028 0030 0020 0000 0000 0000 0000 0000",
    "00FF 01FF 03FF 01FF 00FF 207F 703F F87F FCFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF "
    "FF00 8200 8400 8200 A100 D080 8840 0480 0300 0000 0000 0000 0000 0000 0000 0000",
    "FFFF FFFF FFFF FFFF FFFF FFFF FFFF FCFF F87F 703F 207F 00FF 01FF 03FF 01FF 00FF "
    "0000 0000 0000 0000 0000 0000 0000 0300 0480 8840 D080 A100 8200 8400 8200 FF00",
    "FF00 FF80 FFC0 FF80 FF00 FE04 FC0E FE1F FF3F FFFF FFFF FFFF FFFF FFFF FFFF FFFF "
    "00FF 0041 0021 0041 0085 010B 0211 0120 00C0 0000 0000 0000 0000 0000 0000 0000",
    "FFFF FFFF FFFF FFFF FFFF FFFF FFFF FF3F FE1F FC0E FE04 FF00 FF80 FFC0 FF80 FF00 "
    "0000 0000 0000 0000 0000 0000 0000 00C0 0120 0211 010B 0085 0041 0021 0041 00FF",
};

// The driver's own arrow, shown after a reset: '.' leaves the screen as it is,
// 'o' is attribute 0 (the outline), '#' attribute 15 (the body).
constexpr std::array<std::string_view, 16> arrowPicture = {
    "oo..............",
    "o#o.............",
    "o##o............",
    "o###o...........",
    "o####o..........",
    "o#####o.........",
    "o######o........",
    "o#######o.......",
    "o########o......",
    "o#####oooo......",
    "o##o##o.........",
    "o#o.o##o........",
    "oo..o##o........",
    "o....o##o.......",
    ".....o##o.......",
    "......oo........",
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void appendWord(std::string& shape, unsigned word) {
    shape.push_back(static_cast<char>(word & 0xFF));         // low byte first
    shape.push_back(static_cast<char>((word >> 8) & 0xFF));
}

std::string shapeFromHex(std::string_view text) {
    std::string shape;
    unsigned word = 0;
    int digits = 0;
    for (char c : text) {
        int d = hexDigit(c);
        if (d < 0) continue;
        word = word * 16 + static_cast<unsigned>(d);
        if (++digits == 4) {
            appendWord(shape, word);
            word = 0;
            digits = 0;
        }
    }
    return shape;
}

std::string shapeFromPicture(const std::array<std::string_view, 16>& picture) {
    std::string screen, cursor;
    for (std::string_view row : picture) {
        unsigned screenWord = 0, cursorWord = 0;
        for (int c = 0; c < 16; ++c) {
            unsigned bit = 0x8000u >> c;
            if (row[static_cast<std::size_t>(c)] == '.') screenWord |= bit;
            if (row[static_cast<std::size_t>(c)] == '#') cursorWord |= bit;
        }
        appendWord(screen, screenWord);
        appendWord(cursor, cursorWord);
    }
    return screen + cursor;
}

const std::string& standardArrow() {
    static const std::string arrow = shapeFromPicture(arrowPicture);
    return arrow;
}

constexpr int FullXMax = 2 * ScreenWidth - 1;
constexpr int FullYMax = ScreenHeight - 1;

// The driver's state.
int showCounter = -1;  // the cursor is on screen while this is 0
int limitXMin = 0, limitXMax = FullXMax;
int limitYMin = 0, limitYMax = FullYMax;
int hotSpotX = 0, hotSpotY = 0;
int currentShape = -1;  // -1: the standard arrow
MouseReading lastReading{};
WheelTurn pendingWheel{};
bool lastInWindow = true;
bool lastShift = false, lastCtrl = false;

const std::string& currentShapeBytes() {
    return currentShape < 0 ? standardArrow() : cursorShapes[static_cast<std::size_t>(currentShape)];
}

std::int16_t clampTo(int value, int low, int high) {
    return static_cast<std::int16_t>(std::clamp(value, low, high));
}

}  // namespace

void buildCursorShapes() {
    for (std::size_t i = 0; i < shapeTable.size(); ++i) cursorShapes[i] = shapeFromHex(shapeTable[i]);
    cursorShapes[9].clear();
}

std::string standardArrowShape() { return standardArrow(); }

int mouseReset() {
    showCounter = -1;
    pendingWheel = {};
    currentShape = -1;
    hotSpotX = 0;
    hotSpotY = 0;
    limitXMin = 0;
    limitXMax = FullXMax;
    limitYMin = 0;
    limitYMax = FullYMax;
    return backend().pointerPresent() ? -1 : 0;
}

void mouseShow() {
    if (showCounter < 0) ++showCounter;
}

void mouseHide() { --showCounter; }

void mouseShowAgain() { showCounter = 0; }

namespace {

// One look at the pointer; true when it differs from the look before.
bool lookAtPointer(MouseReading& out) {
    PointerReading pointer = backend().readPointer();
    throwIfTerminationRequested();
    if (backend().quitRequested()) {
        // News like any input: whoever catches it draws (the question before
        // leaving) and must show that before the next wait sleeps.
        noteActivity();
        throw CloseRequested{};
    }
    MouseReading reading;
    reading.left = pointer.left ? -1 : 0;
    reading.right = pointer.right ? -1 : 0;
    reading.x = clampTo(pointer.x, limitXMin, limitXMax);
    reading.y = clampTo(pointer.y, limitYMin, limitYMax);

    const bool turned = pointer.wheelDown != 0 || pointer.wheelRight != 0;
    if (turned) {
        pendingWheel.down += pointer.wheelDown;
        pendingWheel.right += pointer.wheelRight;
        pendingWheel.shift = pointer.wheelShift;
    }
    lastShift = pointer.shift;
    lastCtrl = pointer.ctrl;
    const bool crossed = pointer.inWindow != lastInWindow;
    lastInWindow = pointer.inWindow;

    bool moved = reading.x != lastReading.x || reading.y != lastReading.y;
    bool changed = moved || turned || crossed || reading.left != lastReading.left || reading.right != lastReading.right;
    lastReading = reading;
    if (moved && mouseCursorVisible()) presentVisiblePage();
    if (changed) noteActivity();
    out = reading;
    return changed;
}

}  // namespace

// One look, one reading: a quick click that the backend kept comes as its
// press in one poll and its release in the next (Backend::readPointer), so
// the loops that poll see it as they see a slow one.
MouseReading mousePoll() {
    MouseReading reading;
    // A loop that polls an untouched mouse sleeps until something happens
    // (or until the time its caller asked for), so it neither spins a core
    // nor wakes the machine for nothing. What woke it is looked at at once:
    // the pass it starts answers a press, rather than running once more on
    // the reading from before the sleep and leaving the press to the next.
    if (!lookAtPointer(reading) && waitForInput()) lookAtPointer(reading);
    return reading;
}

void mouseMoveTo(int x, int y) {
    lastReading.x = clampTo(x, limitXMin, limitXMax);
    lastReading.y = clampTo(y, limitYMin, limitYMax);
    backend().warpPointer(lastReading.x, lastReading.y);
    noteActivity();
    if (mouseCursorVisible()) presentVisiblePage();
}

void mouseSetLimits(int xmin, int ymin, int xmax, int ymax) {
    // As a driver does, reversed bounds are taken the right way round.
    limitXMin = std::min(xmin, xmax);
    limitXMax = std::max(xmin, xmax);
    limitYMin = std::min(ymin, ymax);
    limitYMax = std::max(ymin, ymax);
    lastReading.x = clampTo(lastReading.x, limitXMin, limitXMax);
    lastReading.y = clampTo(lastReading.y, limitYMin, limitYMax);
}

void mouseSetCursor(int hotX, int hotY, int shape) {
    if (shape < 0 || shape > 8) raiseError(error::IllegalFunctionCall, "cursor shape " + std::to_string(shape) + " does not exist");
    if (cursorShapes[static_cast<std::size_t>(shape)].size() != 64) buildCursorShapes();
    currentShape = shape;
    hotSpotX = hotX;
    hotSpotY = hotY;
}

WheelTurn takeWheelTurn() { return std::exchange(pendingWheel, WheelTurn{}); }

bool mouseInWindow() { return lastInWindow; }
bool mouseShiftHeld() { return lastShift; }
bool mouseCtrlHeld() { return lastCtrl; }

bool mouseCursorVisible() { return showCounter == 0; }

int mouseCursorShape() { return currentShape; }

MouseReading mousePosition() { return lastReading; }

void composeCursor(std::uint8_t* frame) {
    if (!mouseCursorVisible()) return;
    const std::string& shape = currentShapeBytes();
    if (shape.size() != 64) return;
    auto word = [&](int index) {
        auto low = static_cast<unsigned char>(shape[static_cast<std::size_t>(2 * index)]);
        auto high = static_cast<unsigned char>(shape[static_cast<std::size_t>(2 * index + 1)]);
        return static_cast<unsigned>(low | (high << 8));
    };
    int left = lastReading.x / 2 - hotSpotX;
    int top = lastReading.y - hotSpotY;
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
            pixel = static_cast<std::uint8_t>((pixel & keep) ^ flip);
        }
    }
}

}  // namespace tessel
