#pragma once
// Files an editor holds: a recovery file (or the signal handler's temporary
// file) is locked with flock(2) on a descriptor its editor keeps open for as
// long as it owns the file. The lock goes with the descriptor, so an editor
// that ends in any way, SIGKILL included, leaves none behind. Other editors
// neither offer nor remove a file that is held.
#include <sys/types.h>

#include <string>

#include "platform/file_descriptor.h"

namespace tessel {

// Which file an open descriptor or a name stands for.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Takes the lock on an open file; false when another open of it holds one.
bool holdFile(int fd);

// Whether another open of the file at path (another editor, or this one
// through another descriptor) holds its lock. Only a regular file is looked
// at; anything else is held by nobody.
bool heldByAnother(const std::string& path);

// The file behind the descriptor; an empty identity when it cannot be told.
FileIdentity identityOf(int fd);

// The file the name stands for, links not followed; empty when there is none.
FileIdentity identityAt(const std::string& path);

// The file behind a descriptor that has just been given `name` (by rename or
// link). The web page's file system tells a descriptor's file only through
// the name it was opened under, which a rename took away: there the name it
// has now answers. Taken when the name is given, it tells later whether the
// name still stands for the file.
FileIdentity identityOfNamed(int fd, const std::string& name);

// A file held open and locked, and which file it was when it took its name.
struct HeldFile {
    FileDescriptor file;
    FileIdentity identity;
};

}  // namespace tessel
