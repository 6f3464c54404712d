#pragma once
// The recovery file's flushed writes, off the main loop: the editor hands
// over the bytes, a thread of its own writes and flushes them (an fsync may
// take a long time on a slow or busy disk), and the editor takes the outcome
// on a later pass. Input is never held up by the disk; writes are made one
// after another, in the order handed over. The web page has no threads: there the write is made at
// once, when it is handed over.
#include <optional>
#include <string>

#include "map/level.h"
#include "platform/file_descriptor.h"
#include "platform/file_lock.h"

namespace tessel {

struct RecoveryWrite {
    std::string path;
    std::string bytes;
    FileIdentity replacing;  // the file this run holds at path
    long claim = 0;          // which claim of a name that file comes from
    Level level;             // what the bytes are
};

struct RecoveryWritten {
    std::string path;
    Level level;
    FileDescriptor file;    // the newest file written at path, held; closed when none was
    FileIdentity identity;  // which file that was when it took the name
    std::string failure;    // why the last write failed
    bool lost = false;      // the last write found the name no longer holding this run's file
};

// Starts the write, or queues it behind the one under way (in place of one
// still waiting). A queued write replaces the file the write before it made.
void handRecoveryWrite(RecoveryWrite write);

// Writes handed over whose outcome has not been taken yet.
bool recoveryWriteUnderWay();

// The outcome of the writes done since the last look; nothing when none was.
std::optional<RecoveryWritten> takeRecoveryWritten();

// Waits for the writes handed over, then takes their outcome (the editor is ending).
std::optional<RecoveryWritten> waitForRecoveryWritten();

}  // namespace tessel
