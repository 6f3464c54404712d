#pragma once
// Which file the level belongs to, and whether it has changes that no file
// holds yet. The level has unsaved changes when it differs from the level as
// its file was last saved or opened, or as "NEW MAP" or start-up left it:
// undoing back to that state leaves no unsaved changes. Each step of the
// level's history keeps the file with the level, so undo and redo bring back
// both (map/level_history.h).
#include <string>

#include "map/level.h"
#include "map/level_history.h"

namespace tessel {

// A fresh editor: the level has no file, no file's contents are known, and
// the history's steps keep the file from now on.
void startLevelFiles(LevelHistory& history, const Level& level);

// Start-up and "NEW MAP": the level as it stands is unchanged and has no file.
void levelHasNoFile(const Level& level);

// Opened from or saved to hostName: the level as it stands is what the file holds.
void levelOpenedFrom(const Level& level, const std::string& hostName);
void levelSavedTo(const Level& level, const std::string& hostName);

// Opened from a recovery file that an earlier run left: the level as it
// stands is the unsaved state of originalName (empty: of a level without a
// file), so it names that file and is unsaved until saved; the save that
// follows gives the recovery file back through takeFileLeftBySave.
void levelRecoveredFrom(const std::string& recoveryFile, const std::string& originalName);

bool levelHasUnsavedChanges(const Level& level);

// The host name of the level's file; empty when it has none.
const std::string& levelFileName();

// Once per save that gave the level another file: the file it belonged to
// before, or the recovery file it was opened from (empty when none). Taking
// it clears it.
std::string takeFileLeftBySave();

// "TESSEL", "LEVEL1.MAP - TESSEL", "*LEVEL1.MAP - TESSEL" (unsaved changes).
std::string levelWindowTitle(const Level& level);

}  // namespace tessel
