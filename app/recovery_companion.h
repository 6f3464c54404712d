#pragma once
// Beside each recovery file, a companion names the file whose unsaved state
// the map is: RECOVER.MAP.FILE holds "/path/LEVEL1.MAP" and a line end. It
// is written and removed with its recovery file; a map without a file has
// none. A run that opens a found recovery file learns from it which file the
// map belongs to, so the title names that file and a save goes there.
#include <string>

namespace tessel {

// "RECOVER.MAP" -> "RECOVER.MAP.FILE".
std::string companionOf(const std::string& recoveryFile);

// After each write of a recovery file: its companion made to name the
// level's file (levelFile relative to the working folder, or whole), or
// removed when the level has none. Written only when it would change, made
// afresh under its name (exclusive, never through a link). Best effort: a
// companion that cannot be written costs the name, not the map.
void noteFileOfRecovery(const std::string& recoveryFile, const std::string& levelFile);

// The companion removed, with its recovery file.
void removeCompanionOf(const std::string& recoveryFile);

// The file a found recovery file's map belongs to, as a whole path; empty
// when it has no companion, or one that is not a plain file of this user's
// holding one whole path.
std::string fileOfRecovery(const std::string& recoveryFile);

}  // namespace tessel
