#pragma once
// The recovery file: while the level has unsaved changes, a copy of it in
// the ordinary map format. Its name is claimed at the first change (the
// signal handler's last resort needs one at once); flushed writes follow,
// written the safe way "SAVE MAP" writes, about a second after a change, by
// a thread of their own (app/recovery_writer.h). It goes when no unsaved
// changes are left. A running editor holds its file locked
// (platform/file_lock.h); a recovery file that an earlier run (or another
// editor in the same folder) left is never written over: this run takes the
// next free name. Should no file take the map anywhere, the title says
// "NOT KEPT" and the editor tells the user once.
#include <string>
#include <vector>

#include "map/level.h"
#include "map/level_history.h"
#include "mapfile/level_file.h"

namespace tessel {

// At start, before the first change: notes the recovery files already there
// and starts watching the level, told by its history of every step's end.
// The level and its files outlive the watch (stopRecovery ends it).
void startRecovery(LevelHistory& history, const Level& level, LevelFiles& files);

// The recovery files found at start that are still there, as paths.
const std::vector<std::string>& foundRecoveryFiles();

// Looks at the level now: the window title, and the recovery file scheduled
// for writing or removed. Cheap when nothing changed; the main loop calls it
// on every pass, and every step of the level's history that ends calls it
// (the menu's commands among them).
void noticeLevelChanges();

// Brings the recovery file up to date at once (the editor is ending). Returns
// the standard-error line's text: "unsaved map kept in /path/RECOVER.MAP",
// or why it could not be kept; empty when there are no unsaved changes.
std::string keepUnsavedMap();

// Brings the recovery file up to date now; true when the level has unsaved
// changes that no file could take (the editor asks before it ends then).
bool unsavedMapKeptNowhere();

// Why unsaved changes are kept nowhere ("DISK FULL"), once a run: the main
// loop shows it in a box. Empty otherwise and every later time.
std::string recoveryFailureToShow();

// Waits until the writes handed to the writer are done, and takes their
// outcome (a test that changes the file behind the editor's back).
void waitForRecoveryWrites();

// Stops watching and forgets this run's file (a new run in the same process: tests).
void stopRecovery();

}  // namespace tessel
