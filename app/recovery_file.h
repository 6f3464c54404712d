#pragma once
// The recovery file: while the level has unsaved changes, a copy of it in
// the ordinary map format, written the safe way "SAVE MAP" writes, at most a
// second or two after a change and only in idle time. It goes when no
// unsaved changes are left. A recovery file that an earlier run (or another
// editor in the same folder) left is never written over: this run takes the
// next free name.
#include <string>
#include <vector>

namespace tessel {

// At start, before the first change: notes the recovery files already there
// and starts watching the level in every wait.
void startRecovery();

// The recovery files found at start that are still there, as paths.
const std::vector<std::string>& foundRecoveryFiles();

// Looks at the level now: the window title, and the recovery file scheduled
// for writing or removed. Cheap when nothing changed; the main loop calls it
// on every pass, the waits of dialogs twice a second.
void noticeLevelChanges();

// Brings the recovery file up to date at once (the editor is ending). Returns
// the standard-error line's text: "unsaved map kept in /path/RECOVER.MAP",
// or why it could not be kept; empty when there are no unsaved changes.
std::string keepUnsavedMap();

// This run's recovery file as it stands; empty when there is none.
const std::string& recoveryFilePath();

// Stops watching and forgets this run's file (a new run in the same process: tests).
void stopRecovery();

}  // namespace tessel
