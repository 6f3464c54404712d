/*
 * Carries the news of a termination signal from a pipe to whoever is waiting. One thread polls
 * that pipe, empties it, notifies the condition variable that sleep() waits on and pushes an SDL
 * event for the window's wait. A second pipe, written by the destructor, ends the thread.
 */
#include "backends/sdl/sdl_signal_wake.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>

#include "platform/termination_signals.h"

namespace tessel::sdl {

SignalWake::SignalWake() {
    const int signalled = terminationWakeDescriptor();
    if (signalled < 0 || ::pipe2(stop_, O_CLOEXEC) != 0) return;
    // The signals are the main thread's to take: the thread starts with all held back.
    sigset_t all, previous;
    sigfillset(&all);
    // A new thread inherits its creator's mask, so blocking comes before the start and restoring
    // after it.
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    thread_ = std::thread([this, signalled] { run(signalled); });
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

SignalWake::~SignalWake() {
    if (thread_.joinable()) {
        const char byte = 0;
        // Joining would wait for ever if the thread had not been told to stop.
        if (::write(stop_[1], &byte, 1) == 1)
            thread_.join();
        else
            thread_.detach();
    }
    for (int fd : stop_)
        if (fd >= 0) ::close(fd);
}

void SignalWake::run(int signalled) {
    pollfd watched[2] = {{signalled, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    for (;;) {
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (watched[1].revents != 0) return;
        if ((watched[0].revents & POLLIN) != 0) {
            char bytes[16];
            // Bytes left behind would make poll return at once, again and again. The descriptor
            // must be non-blocking, or the last read would hold the thread here.
            while (::read(signalled, bytes, sizeof bytes) > 0) {}
            { const std::lock_guard<std::mutex> lock(mutex_); }  // a sleeper is waiting or has seen the flag
            woken_.notify_all();
            SDL_Event event{};
            event.type = SDL_USEREVENT;
            SDL_PushEvent(&event);
        } else if (watched[0].revents != 0) {
            return;  // the pipe is gone
        }
    }
}

void SignalWake::sleep(double seconds) {
    const bool forEver = !std::isfinite(seconds);
    // Nothing would notify an endless wait without the thread.
    if (forEver && !thread_.joinable()) return;
    std::unique_lock<std::mutex> lock(mutex_);
    const auto signalled = [] { return terminationSignal() != 0; };
    if (forEver) {
        woken_.wait(lock, signalled);
    } else if (seconds > 0) {
        woken_.wait_for(lock, std::chrono::duration<double>(seconds), signalled);
    }
}

}  // namespace tessel::sdl
