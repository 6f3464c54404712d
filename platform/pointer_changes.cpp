/*
 * Queues button changes first in, first out, dropping the oldest when full.
 */
#include "platform/pointer_changes.h"

namespace tessel {

void PointerChanges::note(const PointerReading& reading) {
    if (changes_.size() == Capacity) changes_.pop_front();
    PointerReading change = reading;
    // Notches are cleared from the copy, so they cannot be counted twice.
    change.wheelDown = change.wheelRight = 0;
    change.wheelShift = false;
    changes_.push_back(change);
}

std::optional<PointerReading> PointerChanges::take() {
    if (changes_.empty()) return std::nullopt;
    PointerReading change = changes_.front();
    changes_.pop_front();
    return change;
}

}  // namespace tessel
