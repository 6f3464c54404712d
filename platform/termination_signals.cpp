#include "platform/termination_signals.h"

#include <csignal>
#include <initializer_list>

namespace tessel {

namespace {

volatile std::sig_atomic_t noted = 0;

extern "C" void noteTermination(int signal) { noted = signal; }

}  // namespace

void installTerminationSignals() {
    struct sigaction action {};
    action.sa_handler = noteTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

int terminationSignal() { return noted; }

void throwIfTerminationRequested() {
    if (const int signal = noted; signal != 0) throw TerminationRequested{signal};
}

void clearTerminationRequest() { noted = 0; }

}  // namespace tessel
