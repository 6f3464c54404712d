#pragma once
// Work that is done in idle time at a due time, such as bringing a backup up
// to date. Every wait of the editor goes through idleFor, which runs the tasks
// that have come due and never sleeps past the next one, so a task keeps its
// time in the main loop, a dialog or a message box alike, and never delays a
// picture or an edit (it runs only when the editor would otherwise sleep).
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace tessel {

// The machine's tasks by name, each with its due time on the machine's
// running clock (platform/running_clock.h).
class IdleTasks {
public:
    void schedule(const std::string& name, double due, std::function<void()> task);
    void cancel(const std::string& name) { tasks_.erase(name); }
    bool scheduled(const std::string& name) const { return tasks_.count(name) != 0; }
    // The earliest due time; nullopt when none is scheduled.
    std::optional<double> nextDue() const;
    // Takes off the task due first by now, to be run (taken off before it
    // runs, so that a task may schedule itself again); nullopt when none is due.
    std::optional<std::function<void()>> takeDue(double now);

private:
    struct Task {
        double due;
        std::function<void()> run;
    };
    std::map<std::string, Task> tasks_;
};

// The program's calls on the installed machine's tasks (platform/emulated_machine.h).

// Schedules (or moves) the task called name to run once, delaySeconds from now.
void scheduleIdleTask(const std::string& name, double delaySeconds, std::function<void()> task);
void cancelIdleTask(const std::string& name);
bool idleTaskScheduled(const std::string& name);

// Seconds until the next task is due (0 when one is overdue); negative when none is scheduled.
double secondsToNextIdleTask();

// Runs every task that has come due, in the order of their due times.
void runDueIdleTasks();

// Nothing changed since the last look: runs due tasks, then waits for input
// at most maxSeconds and no later than the next task.
void idleFor(double maxSeconds);

}  // namespace tessel
