#include "map/level_history.h"

#include <deque>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace tessel {

namespace {

// The level as a step found or left it, and the file it belonged to then.
// Only the level decides whether a step changed anything: a save gives the
// level a file without being a step.
struct Step {
    Level level;
    std::any document;
};

std::deque<Step> undoList;   // oldest first
std::vector<Step> redoList;  // the next redo last
std::optional<Step> stepStart;
void (*stepEnded)() = nullptr;
LevelDocumentKeeper keeper;

Step stepNow(const Level& level) { return {level, keeper.take ? keeper.take() : std::any()}; }

void restoreStep(Level& level, const Step& step) {
    level = step.level;
    if (keeper.restore) keeper.restore(step.document);
}

void endStep(const Level& level) {
    if (!stepStart) return;
    std::optional<Step> start = std::exchange(stepStart, std::nullopt);
    if (start->level != level) {
        undoList.push_back(std::move(*start));
        while (undoList.size() > LevelHistoryDepth) undoList.pop_front();
        redoList.clear();
    }
    if (stepEnded) stepEnded();
}

void beginStep(const Level& level) {
    endStep(level);
    stepStart = stepNow(level);
}

// Swaps the level with the last one kept on `from` and files the level as it
// was onto `to`.
bool moveOneStep(Level& level, auto& from, auto& to) {
    const bool wasOpen = stepStart.has_value();
    endStep(level);
    if (from.empty()) {
        if (wasOpen) beginStep(level);
        return false;
    }
    to.push_back(stepNow(level));
    restoreStep(level, from.back());
    from.pop_back();
    if (wasOpen) beginStep(level);
    return true;
}

}  // namespace

LevelStep::LevelStep(Level& level) : level_(level), exceptionsAtStart_(std::uncaught_exceptions()) {
    beginStep(level_);
}

LevelStep::~LevelStep() noexcept(false) {
    if (std::uncaught_exceptions() > exceptionsAtStart_) return;
    end();
}

void LevelStep::end() {
    if (std::exchange(ended_, true)) return;
    endStep(level_);
}

void setLevelStepListener(void (*listener)()) { stepEnded = listener; }

void setLevelDocumentKeeper(LevelDocumentKeeper newKeeper) { keeper = newKeeper; }

bool levelStepOpen() { return stepStart.has_value(); }

void endOpenLevelStep(const Level& level) { endStep(level); }

bool undoLevelStep(Level& level) { return moveOneStep(level, undoList, redoList); }

bool redoLevelStep(Level& level) {
    if (!moveOneStep(level, redoList, undoList)) return false;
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
