#pragma once
// Whole-file reads and writes for the map files, with the file system's
// complaints turned into the editor's error numbers.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/file_descriptor.h"
#include "platform/file_lock.h"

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

// The recovery file's write (platform/file_lock.h): the bytes go to a new
// temporary file beside path, which is locked before it takes the name and
// comes back open, still locked, so the lock holds with no gap across
// rewrites. With an empty `replacing` it takes the name only when the name
// is free; otherwise it replaces that file, and only while the name still
// stands for it. Returns a closed file, having written nothing at
// path, when the name is taken (or stands for another file). Without flush
// the fsyncs are left out: a name claimed at once, a flushed write to follow.
// It tells the backend nothing (it may run on a thread of its own): the
// caller announces the change. Raises what the file system reports.
HeldFile writeHeldFile(const std::string& path, std::string_view bytes, const FileIdentity& replacing, bool flush);

// The temporary files of saves that were killed before their rename (a power
// cut, SIGKILL): those in the folder older than maxAgeSeconds are removed. No
// save takes that long, so a file that old belongs to no running save; one
// that a running editor holds (the signal handler's) stays however old.
// Returns how many were removed.
int removeStaleTemporaryFiles(const std::string& folder, double maxAgeSeconds = 60);

}  // namespace tessel
