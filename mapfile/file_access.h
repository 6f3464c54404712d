#pragma once
// Whole-file reads and writes for the map files, with the file system's
// complaints turned into the editor's error numbers.
#include <cstddef>
#include <string>
#include <string_view>

namespace tessel {

// The largest map file taken in. One written by the editor is about 3 kB.
constexpr std::size_t largestMapFile = 1 << 20;

// The bytes of a regular file of at most `limit` bytes (platform/whole_file.h).
// Raises 53 (not found), 76 (its folder is missing), 75 (a folder or device,
// not a file), 7 (too large), or what the file system reports.
std::string readWholeFile(const std::string& hostName, std::size_t limit = largestMapFile);

// Replaces the file with the bytes so that it is never left half-written: the
// bytes go to a temporary file in the same folder, which is flushed to the
// disk and then renamed over the old one. On any failure the temporary file
// is removed, the old file stays as it was, and the error is raised. Once
// the file is in place the backend hears that files changed (a web page
// stores its folder then); every write to the working folder goes through
// here, so that none is missed.
void replaceFileSafely(const std::string& hostName, std::string_view bytes);

// The same safe write for a file that must not exist yet: returns false, and
// writes nothing, when one of that name exists (even one made a moment ago
// by another editor).
bool createFileSafely(const std::string& hostName, std::string_view bytes);

// The temporary files of saves that were killed before their rename (a power
// cut, SIGKILL): those in the folder older than maxAgeSeconds are removed. No
// save takes that long, so a file that old belongs to no running save.
// Returns how many were removed.
int removeStaleTemporaryFiles(const std::string& folder, double maxAgeSeconds = 60);

}  // namespace tessel
