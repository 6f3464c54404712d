#pragma once
// A signal to end reaches the window's wait as an event. The signal handler
// can only write a byte to a pipe (platform/termination_signals.h) and SDL's
// wait does not look at descriptors, so a small thread sleeps on that pipe
// and posts an event, which ends the wait (SDL_PushEvent may be called from
// any thread, though never from a signal handler). A wait without a window
// sleeps on this as well.
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tessel::sdl {

class SignalWake {
public:
    // Starts the thread when the termination signals are installed.
    SignalWake();
    ~SignalWake();
    SignalWake(const SignalWake&) = delete;
    SignalWake& operator=(const SignalWake&) = delete;

    // Sleeps for the given seconds (an infinite time: until a signal), less
    // once a signal to end has come. Without the thread, only a finite time
    // is slept.
    void sleep(double seconds);

private:
    void run(int signalled);

    int stop_[2] = {-1, -1};  // written when the thread is to end
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable woken_;
};

}  // namespace tessel::sdl
