#include "map/level_history.h"

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "map/level_snapshot.h"

namespace tessel {

namespace {

// The level as a step found or left it, and the file it belonged to then.
// Only the level decides whether a step changed anything: a save gives the
// level a file without being a step.
struct Step {
    LevelSnapshot level;
    std::any document;
};

std::deque<Step> undoList;   // oldest first
std::vector<Step> redoList;  // the next redo last
std::optional<Step> stepStart;
void (*stepEnded)() = nullptr;
LevelDocumentKeeper keeper;

Step stepNow() { return {takeLevelSnapshot(), keeper.take ? keeper.take() : std::any()}; }

void restoreStep(const Step& step) {
    restoreLevelSnapshot(step.level);
    if (keeper.restore) keeper.restore(step.document);
}

// Swaps the level with the last snapshot of `from` and files the level as it
// was onto `to`.
bool moveOneStep(auto& from, auto& to) {
    const bool wasOpen = stepStart.has_value();
    endLevelStep();
    if (from.empty()) {
        if (wasOpen) beginLevelStep();
        return false;
    }
    to.push_back(stepNow());
    restoreStep(from.back());
    from.pop_back();
    if (wasOpen) beginLevelStep();
    return true;
}

}  // namespace

void beginLevelStep() {
    endLevelStep();
    stepStart = stepNow();
}

void endLevelStep() {
    if (!stepStart) return;
    std::optional<Step> start = std::exchange(stepStart, std::nullopt);
    if (start->level != takeLevelSnapshot()) {
        undoList.push_back(std::move(*start));
        while (undoList.size() > LevelHistoryDepth) undoList.pop_front();
        redoList.clear();
    }
    if (stepEnded) stepEnded();
}

void setLevelStepListener(void (*listener)()) { stepEnded = listener; }

void setLevelDocumentKeeper(LevelDocumentKeeper newKeeper) { keeper = newKeeper; }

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
