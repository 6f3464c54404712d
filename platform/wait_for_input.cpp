#include "platform/wait_for_input.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/idle_tasks.h"

namespace tessel {

namespace {

double askedBound = UntilInput;
bool activity = true;
long activityGeneration = -1;

// A new machine starts with a pass to run: its first look never sleeps.
void forgetAnEarlierBackend() {
    if (activityGeneration == backendGeneration()) return;
    activityGeneration = backendGeneration();
    activity = true;
    askedBound = UntilInput;
}

}  // namespace

void wakeWithin(double seconds) {
    forgetAnEarlierBackend();
    askedBound = std::min(askedBound, std::max(0.0, seconds));
}

void noteActivity() {
    forgetAnEarlierBackend();
    activity = true;
    askedBound = UntilInput;
}

bool waitForInput() {
    forgetAnEarlierBackend();
    const double bound = askedBound;
    askedBound = UntilInput;
    if (activity) {
        activity = false;
        return false;
    }
    idleFor(bound);
    return true;
}

}  // namespace tessel
