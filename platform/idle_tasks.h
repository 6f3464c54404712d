#pragma once
// Work that is done in idle time at a due time, such as bringing a backup up
// to date. Every wait of the editor goes through idleFor, which runs the tasks
// that have come due and never sleeps past the next one, so a task keeps its
// time in the main loop, a dialog or a message box alike, and never delays a
// picture or an edit (it runs only when the editor would otherwise sleep).
#include <functional>
#include <string>

namespace tessel {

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
