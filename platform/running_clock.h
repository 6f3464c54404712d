#pragma once
// A clock that keeps counting past midnight, where the backend's seconds
// since midnight fall back to 0: idle tasks are due on it.

namespace tessel {

class RunningClock {
public:
    // The backend's reading now, carried on by a day for every midnight passed.
    double read(double secondsSinceMidnight) {
        constexpr double SecondsPerDay = 24 * 3600.0;
        if (secondsSinceMidnight + offset_ < last_ - SecondsPerDay / 2) offset_ += SecondsPerDay;
        last_ = secondsSinceMidnight + offset_;
        return last_;
    }

private:
    double last_ = 0;
    double offset_ = 0;
};

}  // namespace tessel
