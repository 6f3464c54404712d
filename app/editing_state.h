#pragma once
// The editing state as start-up leaves it.

namespace tessel {

// The empty level with no history, and no file:
// what every start, real or scripted, begins from.
void resetEditingState();

}  // namespace tessel
