#pragma once
// The machine's requests (Backend::takeRequest), carried out by the main loop
// between its passes.
#include "ui/editor_parts.h"

namespace tessel {

// Opens each requested map as "OPEN MAP" does, one step of the level's
// history each, and shows each requested message in the message box.
// Expects the cursor hidden and leaves it so.
void handleMachineRequests(EditorParts parts);

}  // namespace tessel
