#pragma once
// The button changes a backend has seen but not handed out yet. The editor
// looks at the pointer between its own work (a redraw, a save), and a press
// and release that both came in between would leave no trace in the
// pointer's current state: a click lost. Each press or release is kept as the
// reading right after it (where the pointer was, which buttons were held)
// and handed out one per look, in order, before the current state.
#include <cstddef>
#include <deque>
#include <optional>

#include "platform/backend.h"

namespace tessel {

class PointerChanges {
public:
    // More changes than a person makes in a long stall; beyond it the oldest go.
    static constexpr std::size_t Capacity = 64;

    // A button went down or up; reading is the pointer right after it.
    void note(const PointerReading& reading);
    // The oldest change not handed out yet, without wheel notches (the
    // backend adds those it has counted); nullopt when none waits.
    std::optional<PointerReading> take();
    bool waiting() const { return !changes_.empty(); }
    // The pointer went where no button counts (another window has the input).
    void clear() { changes_.clear(); }

private:
    std::deque<PointerReading> changes_;
};

}  // namespace tessel
