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
// it, with write(2), to a temporary file that it flushes and renames over
// the recovery file, writes the prepared line on standard error and ends by
// the signal. It calls nothing that is unsafe in a signal handler.
#include <string>
#include <string_view>

namespace tessel {

struct TerminationRequested {
    int signal;
};

void installTerminationSignals();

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
// bytes for the file at path (a temporary file beside it is renamed over
// it), and the line for standard error. Too long a path or map is not taken.
// Once the orderly end has kept the map, it clears this: the handler then
// only ends the editor.
void prepareLastResort(const std::string& path, std::string_view bytes, std::string_view line);
void clearLastResort();

// How long an orderly end may take before the handler ends the editor itself.
constexpr unsigned LastResortSeconds = 3;

}  // namespace tessel
