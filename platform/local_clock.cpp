/*
 * Turns the local time of day into seconds at construction and counts on from there.
 */
#include "platform/local_clock.h"

#include <cmath>
#include <ctime>

namespace tessel {

namespace {

double localSecondsNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The tm fields hold whole seconds; this restores the part lost in converting to time_t.
    double fraction = std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(t)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

}  // namespace

LocalClock::LocalClock() : startOfDay_(localSecondsNow()), started_(std::chrono::steady_clock::now()) {}

double LocalClock::secondsSinceMidnight() const {
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    // Wraps at midnight: a start of 86390 and 20 seconds elapsed read as 10.
    return std::fmod(startOfDay_ + elapsed, 86400.0);
}

}  // namespace tessel
