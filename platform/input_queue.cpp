/*
 * Gathers keys and wheel turns until the editor takes them: keys leave one by one in typed order,
 * wheel turns as one sum.
 */
#include "platform/input_queue.h"

#include <utility>

#include "platform/key_codes.h"
#include "platform/picture_fit.h"

namespace tessel {

bool InputQueue::addKey(KeyPress press, bool repeat) {
    if (repeatIsDropped(keys_, press, repeat)) return false;
    keys_.push_back(std::move(press));
    return true;
}

std::optional<KeyPress> InputQueue::takeKey() {
    if (keys_.empty()) return std::nullopt;
    KeyPress key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

void InputQueue::addWheel(const WheelTurn& turn) {
    wheel_.down += turn.down;
    wheel_.right += turn.right;
    wheel_.shift = turn.shift;
}

void InputQueue::handOutWheel(PointerReading& reading) {
    // Reading and zeroing together hands out each notch once: turns of 2 and -1 give 1, and the
    // next reading gets 0.
    reading.wheelDown = std::exchange(wheel_.down, 0);
    reading.wheelRight = std::exchange(wheel_.right, 0);
    reading.wheelShift = wheel_.shift;
}

void InputQueue::park(PointerReading& reading) {
    const MouseUnits away = awayFromBorder(MouseUnits{reading.x, reading.y});
    reading.x = away.x;
    reading.y = away.y;
    reading.left = reading.right = false;
    // Waiting keys and wheel notches are not touched here.
    forgetButtonChanges();
}

}  // namespace tessel
