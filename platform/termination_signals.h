#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C, a system
// shutdown) end the editor the orderly way: the handler only notes the
// signal and writes a byte to a pipe that wakes the waiting editor, and the
// next wait of the editor (every poll and idle goes through one) throws
// TerminationRequested, so the unsaved map is kept by ordinary code, never
// from inside the handler.
//
// Should the editor not have ended within a few seconds (blocked inside a
// call to a display server that hangs), or should a second signal come, the
// handler ends the editor itself: it writes the last map the editor handed
// it, with write(2), to a temporary file made in advance, which it flushes
// and renames over the recovery file, writes the prepared line on standard error and ends by
// the signal. It calls nothing that is unsafe in a signal handler. Threads
// of the editor's own block these signals, so the handler runs on the main
// thread or on one of a library's.
#include <string>
#include <string_view>

namespace tessel {

struct TerminationRequested {
    int signal;
};

void installTerminationSignals();

// Keeps the ending signals away from the calling thread (a worker of the
// editor's own), so that they interrupt the main thread's waits.
void blockTerminationSignalsHere();

// The signal that asked the editor to end; 0 when none did.
int terminationSignal();

// Readable once a signal to end has come (the handler writes a byte to it),
// for a wait that sleeps on descriptors; -1 before installTerminationSignals.
int terminationWakeDescriptor();

// Throws TerminationRequested once a signal has come.
void throwIfTerminationRequested();

// Forgets a signal that was noted (tests; nothing else takes one back).
void clearTerminationRequest();

// What the handler writes when it has to end the editor itself: the map's
// bytes for the file at path, and the line for standard error. The
// temporary file the handler writes them to (".tessel-save-signal-PID"
// beside path) is made here, in advance, exclusively and never through a
// link, and kept open and held (platform/file_lock.h): the handler only
// writes through that descriptor and renames the file, and renames it only
// while its name still stands for it. Returns false, and the handler then
// writes the line "could not be kept", when too long a path or map is given
// or no temporary file can be made there.
// Once the orderly end has kept the map, it clears this: the handler then
// only ends the editor.
bool prepareLastResort(const std::string& path, std::string_view bytes, std::string_view line);
// Nothing can be written: the handler writes only this line.
void prepareLastResortLine(std::string_view line);
// The handler has nothing to say (no unsaved changes); its temporary file goes.
void clearLastResort();

// How long an orderly end may take before the handler ends the editor itself.
constexpr unsigned LastResortSeconds = 3;

}  // namespace tessel
