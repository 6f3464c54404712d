/*
 * Holds the bound for the next wait and hands it out once.
 */
#include "platform/wait_for_input.h"

#include <algorithm>

#include "platform/emulated_machine.h"

namespace tessel {

// Asked 0.5 and then 0.2, it keeps 0.2; negative times become 0.
void InputWait::wakeWithin(double seconds) { askedBound_ = std::min(askedBound_, std::max(0.0, seconds)); }

std::optional<double> InputWait::begin() {
    const double bound = askedBound_;
    // Reset before the activity check, so an unused bound is dropped too.
    askedBound_ = UntilInput;
    if (activity_) {
        activity_ = false;
        return std::nullopt;
    }
    return bound;
}

void wakeWithin(double seconds) { installedMachine().inputWait().wakeWithin(seconds); }

void noteActivity() { installedMachine().inputWait().noteActivity(); }

bool waitForInput() { return installedMachine().waitForInput(); }

}  // namespace tessel
