#include "map/level_history.h"

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "map/level_snapshot.h"

namespace tessel {

namespace {

std::deque<LevelSnapshot> undoList;  // oldest first
std::vector<LevelSnapshot> redoList;  // the next redo last
std::optional<LevelSnapshot> stepStart;

// Swaps the level with the last snapshot of `from` and files the level as it
// was onto `to`.
bool moveOneStep(auto& from, auto& to) {
    const bool wasOpen = stepStart.has_value();
    endLevelStep();
    if (from.empty()) {
        if (wasOpen) beginLevelStep();
        return false;
    }
    to.push_back(takeLevelSnapshot());
    restoreLevelSnapshot(from.back());
    from.pop_back();
    if (wasOpen) beginLevelStep();
    return true;
}

}  // namespace

void beginLevelStep() {
    endLevelStep();
    stepStart = takeLevelSnapshot();
}

void endLevelStep() {
    if (!stepStart) return;
    std::optional<LevelSnapshot> start = std::exchange(stepStart, std::nullopt);
    if (*start == takeLevelSnapshot()) return;
    undoList.push_back(std::move(*start));
    while (undoList.size() > LevelHistoryDepth) undoList.pop_front();
    redoList.clear();
}

bool levelStepOpen() { return stepStart.has_value(); }

bool undoLevelStep() { return moveOneStep(undoList, redoList); }

bool redoLevelStep() {
    if (!moveOneStep(redoList, undoList)) return false;
    while (undoList.size() > LevelHistoryDepth) undoList.pop_front();
    return true;
}

std::size_t undoableSteps() { return undoList.size(); }
std::size_t redoableSteps() { return redoList.size(); }

void clearLevelHistory() {
    undoList.clear();
    redoList.clear();
    stepStart.reset();
}

}  // namespace tessel
