#pragma once
// How long the editor's next wait for input may sleep. Only the caller knows
// what it has pending, so the caller says it: a loop whose next pass is due
// at a time (a view that keeps scrolling, a held button that acts again)
// asks for that bound before it polls; with nothing asked, the wait sleeps
// until input arrives. Due idle tasks still cut every wait short.
//
// A wait never sleeps right after something happened: the pass that answers
// an input or a clock tick draws first and copies its page last, so the
// first quiet look after it returns at once and lets that pass show its
// picture; only a whole pass in which nothing happened lets the editor sleep.
#include <limits>
#include <optional>

namespace tessel {

// A wait that ends only on input (or at the next idle task).
constexpr double UntilInput = std::numeric_limits<double>::infinity();

// What the machine remembers between its waits: whether something happened
// since the last one, and the bound its next one was asked for.
class InputWait {
public:
    void wakeWithin(double seconds);
    void noteActivity() {
        activity_ = true;
        askedBound_ = UntilInput;
    }
    // The next wait begins: the bound it may sleep for, or nullopt when
    // something happened since the last one (it returns at once). Forgets both.
    std::optional<double> begin();

private:
    double askedBound_ = UntilInput;
    bool activity_ = true;  // a new machine has a pass to run: its first look never sleeps
};

// The program's calls on the installed machine's wait (platform/emulated_machine.h).

// The next wait for input ends after at most this many seconds; when several
// are asked before it, the shortest holds. 0 means the next pass is due now.
void wakeWithin(double seconds);

// Something happened that a pass will answer (the pointer moved or a button
// changed, a key was taken, the pointer was moved, a clock tick came): the
// next wait returns at once, and a bound asked before it is forgotten.
void noteActivity();

// Nothing changed since the last look: unless something happened since the
// last wait, runs due idle tasks and sleeps until input, the bound asked or
// the next idle task, whichever comes first. Forgets the bound. True when
// it waited (what woke it may be new input), false when it returned at once.
bool waitForInput();

}  // namespace tessel
