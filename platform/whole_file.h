#pragma once
// Reading a file whole, for the picture sheet and the map files, with what the
// file system reports turned into the editor's error numbers.
#include <cstddef>
#include <string>

namespace tessel {

// What becomes of a file longer than the reader's limit.
enum class BeyondLimit {
    Refused,  // raises 7 (out of memory): the file cannot be what it claims
    Unread,   // the bytes past the limit are never read
};

// The bytes of a regular file, at most `limit` of them. Never creates the
// file, and never waits on a named pipe or a device: anything but a regular
// file is refused (75). Raises 53 (not found), 76 (its folder is missing),
// or what the file system reports, with the file's name in the detail.
std::string readWholeFile(const std::string& path, std::size_t limit, BeyondLimit beyond);

}  // namespace tessel
