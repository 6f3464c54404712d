#include "platform/idle_tasks.h"

#include <algorithm>
#include <map>

#include "platform/backend.h"
#include "platform/termination_signals.h"

namespace tessel {

namespace {

constexpr double SecondsPerDay = 24 * 3600.0;

struct IdleTask {
    double due;  // on the running clock below
    std::function<void()> run;
};

std::map<std::string, IdleTask> tasks;
long tasksGeneration = -1;

// The backend's clock falls back to 0 at midnight; this one keeps counting.
double runningClock() {
    static double last = 0;
    static double offset = 0;
    static long generation = -1;
    const double now = backend().secondsSinceMidnight();
    if (generation != backendGeneration()) {
        generation = backendGeneration();
        offset = 0;
    } else if (now + offset < last - SecondsPerDay / 2) {
        offset += SecondsPerDay;
    }
    last = now + offset;
    return last;
}

void forgetTasksOfAnEarlierBackend() {
    if (tasksGeneration != backendGeneration()) {
        tasks.clear();
        tasksGeneration = backendGeneration();
    }
}

}  // namespace

void scheduleIdleTask(const std::string& name, double delaySeconds, std::function<void()> task) {
    forgetTasksOfAnEarlierBackend();
    tasks[name] = IdleTask{runningClock() + std::max(0.0, delaySeconds), std::move(task)};
}

void cancelIdleTask(const std::string& name) {
    forgetTasksOfAnEarlierBackend();
    tasks.erase(name);
}

bool idleTaskScheduled(const std::string& name) {
    forgetTasksOfAnEarlierBackend();
    return tasks.count(name) != 0;
}

double secondsToNextIdleTask() {
    forgetTasksOfAnEarlierBackend();
    if (tasks.empty()) return -1;
    double first = tasks.begin()->second.due;
    for (const auto& [name, task] : tasks) first = std::min(first, task.due);
    return std::max(0.0, first - runningClock());
}

void runDueIdleTasks() {
    forgetTasksOfAnEarlierBackend();
    for (;;) {
        const double now = runningClock();
        auto due = tasks.end();
        for (auto it = tasks.begin(); it != tasks.end(); ++it)
            if (it->second.due <= now && (due == tasks.end() || it->second.due < due->second.due)) due = it;
        if (due == tasks.end()) return;
        // Taken off before it runs, so a task may schedule itself again.
        std::function<void()> run = std::move(due->second.run);
        tasks.erase(due);
        run();
    }
}

// A signal to end wakes the backend's wait (platform/termination_signals.h),
// so a wait without a bound sleeps until input or that signal.
void idleFor(double maxSeconds) {
    throwIfTerminationRequested();
    runDueIdleTasks();
    double wait = maxSeconds;
    if (const double next = secondsToNextIdleTask(); next >= 0) wait = std::min(wait, next);
    backend().idle(std::max(0.0, wait));
    throwIfTerminationRequested();
}


}  // namespace tessel
