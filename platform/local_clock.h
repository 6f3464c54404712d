#pragma once
// A real machine's clock as the editor reads it: seconds since local midnight,
// taken from the wall clock once and carried on by the steady clock, so that
// a change of the system time in a session cannot make the editor's clock
// jump or run backwards (except past midnight, where it falls back to 0).
#include <chrono>

namespace tessel {

class LocalClock {
public:
    LocalClock();
    double secondsSinceMidnight() const;

private:
    double startOfDay_;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace tessel
