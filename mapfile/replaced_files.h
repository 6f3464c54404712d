#pragma once
// Nothing replaced is lost: before "SAVE MAP" writes over a file that is not
// the level's own, the file's bytes are kept in a folder of their own, the
// last KeptVersions of each name ("LEVEL1.MAP" the newest, "LEVEL1.MAP.1"
// the one before, ...).
#include <string>

namespace tessel {

constexpr int KeptVersions = 5;

// Keeps a copy of the file at hostName in folder (the real editor's is in
// the user's state folder; empty keeps nothing) when it is a regular file: made
// afresh in the folder (created when missing), the older copies of the same
// name moved one version down and the oldest dropped. Raises ServiceError
// (and replaces nothing) when the copy cannot be made, so a save that would
// lose a file does not happen.
void keepReplacedFile(const std::string& folder, const std::string& hostName);

}  // namespace tessel
