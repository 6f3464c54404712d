/*
 * Keeps one-shot tasks by name and hands them out earliest first. The free functions only pass the
 * program's calls on to the installed machine.
 */
#include "platform/idle_tasks.h"

#include <algorithm>
#include <utility>

#include "platform/emulated_machine.h"

namespace tessel {

void IdleTasks::schedule(const std::string& name, double due, std::function<void()> task) {
    // A task already waiting under this name loses both its due time and its function, so a name
    // is never queued twice.
    tasks_[name] = Task{due, std::move(task)};
}

std::optional<double> IdleTasks::nextDue() const {
    if (tasks_.empty()) return std::nullopt;
    double first = tasks_.begin()->second.due;
    for (const auto& [name, task] : tasks_) first = std::min(first, task.due);
    return first;
}

std::optional<std::function<void()>> IdleTasks::takeDue(double now) {
    auto due = tasks_.end();
    // The strict comparison lets the first of equal due times win, which is name order in the map.
    // With now at 10 and tasks due at 12, 9 and 7, the one due at 7 is taken.
    for (auto it = tasks_.begin(); it != tasks_.end(); ++it)
        if (it->second.due <= now && (due == tasks_.end() || it->second.due < due->second.due)) due = it;
    if (due == tasks_.end()) return std::nullopt;
    std::function<void()> run = std::move(due->second.run);
    tasks_.erase(due);
    return run;
}

void scheduleIdleTask(const std::string& name, double delaySeconds, std::function<void()> task) {
    installedMachine().scheduleIdleTask(name, delaySeconds, std::move(task));
}

void cancelIdleTask(const std::string& name) { installedMachine().idleTasks().cancel(name); }

bool idleTaskScheduled(const std::string& name) { return installedMachine().idleTasks().scheduled(name); }

double secondsToNextIdleTask() { return installedMachine().secondsToNextIdleTask(); }

void runDueIdleTasks() { installedMachine().runDueIdleTasks(); }

void idleFor(double maxSeconds) { installedMachine().idleFor(maxSeconds); }

}  // namespace tessel
