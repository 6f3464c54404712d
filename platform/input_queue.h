#pragma once
// What a backend has taken in from the user and not handed to the editor
// yet, kept the same way by every backend: the typed keys waiting to be
// read, the button changes not handed out (pointer_changes.h), and the wheel
// notches turned since the last reading. The backend feeds it from its own
// events and builds its readings through it.
#include <cstddef>
#include <deque>
#include <optional>

#include "platform/backend.h"
#include "platform/pointer_changes.h"
#include "platform/wheel.h"

namespace tessel {

class InputQueue {
public:
    // A typed key joins the queue, unless it is a held key's repeat while
    // the key still waits last (key_codes.h: repeatIsDropped): then false.
    bool addKey(KeyPress press, bool repeat = false);
    std::optional<KeyPress> takeKey();
    std::size_t keysWaiting() const { return keys_.size(); }

    // A button went down or up; reading is the pointer right after it.
    void addButtonChange(const PointerReading& reading) { changes_.note(reading); }
    std::optional<PointerReading> takeButtonChange() { return changes_.take(); }
    bool buttonChangesWaiting() const { return changes_.waiting(); }
    void forgetButtonChanges() { changes_.clear(); }

    // Notches add up until a reading takes them; Shift is as the last turn had it.
    void addWheel(const WheelTurn& turn);
    // Gives the reading the notches counted since the last one.
    void handOutWheel(PointerReading& reading);

    // The user works elsewhere: the reading is moved clear of the screen's
    // border with no buttons held, and the button changes not handed out go.
    void park(PointerReading& reading);

private:
    std::deque<KeyPress> keys_;
    PointerChanges changes_;
    WheelTurn wheel_;
};

}  // namespace tessel
