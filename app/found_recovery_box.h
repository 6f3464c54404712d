#pragma once
// After the title box: one box for the recovery files that earlier runs left,
// however many there are. It names the newest and how many there are, and
// offers to open it (Enter or "ACCEPT"; Escape or "CANCEL" leaves it).
// Opened, it is one step of the level's history, and the level belongs to
// the file it was the unsaved state of (its companion says which), so the
// title names that file and a save goes there; the save then removes the
// recovery file.
#include <string>
#include <vector>

#include "ui/editor_parts.h"

namespace tessel {

// The box's text: "UNSAVED MAP KEPT IN RECOVER.MAP. OPEN IT?", or with
// several "3 UNSAVED MAPS KEPT, THE NEWEST IN RECOVER3.MAP. OPEN IT?".
std::string foundRecoveryText(const std::string& newest, std::size_t count);

// The newest of the files by the time of their last change; empty for none.
std::string newestRecoveryFile(const std::vector<std::string>& found);

// Shows the box when there is something found. Expects the cursor shown (as
// the title box leaves it) and leaves it so.
void offerFoundRecoveryFiles(EditorParts parts, const std::vector<std::string>& found);

}  // namespace tessel
