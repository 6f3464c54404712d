#pragma once
// The editing state as start-up leaves it.

namespace tessel {

// The empty level with no history and the main loop's
// pointer state (the editor's own cursor shapes, no click taken):
// what every start, real or scripted, begins from.
void resetEditingState();

}  // namespace tessel
