#pragma once
// Which file the level belongs to, and whether it has changes that no file
// holds yet. The level has unsaved changes when it differs from the level as
// it was last saved or opened, or as "NEW MAP" or start-up left it: undoing
// back to that state leaves no unsaved changes.
#include <string>

namespace tessel {

// Start-up and "NEW MAP": the level as it stands is unchanged and has no file.
void levelHasNoFile();

// Opened from or saved to hostName: the level as it stands is what the file holds.
void levelOpenedFrom(const std::string& hostName);
void levelSavedTo(const std::string& hostName);

bool levelHasUnsavedChanges();

// The host name of the level's file; empty when it has none.
const std::string& levelFileName();

// Once per save that gave the level another file: the file it belonged to
// before (empty when none). Taking it clears it.
std::string takeFileLeftBySave();

// "TESSEL", "LEVEL1.MAP - TESSEL", "*LEVEL1.MAP - TESSEL" (unsaved changes).
std::string levelWindowTitle();

}  // namespace tessel
