#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C, a system
// shutdown) end the editor the orderly way: the handler only notes the
// signal, and the next wait of the editor (every poll and idle goes through
// one, at most 10 ms apart) throws TerminationRequested, so the unsaved map
// is kept by ordinary code, never from inside the handler.
namespace tessel {

struct TerminationRequested {
    int signal;
};

void installTerminationSignals();

// The signal that asked the editor to end; 0 when none did.
int terminationSignal();

// Throws TerminationRequested once a signal has come.
void throwIfTerminationRequested();

// Forgets a signal that was noted (tests; nothing else takes one back).
void clearTerminationRequest();

}  // namespace tessel
