/*
 * Keeps whole-level copies on two lists. A step's start is held aside until the step ends and
 * reaches the undo list only if the level differs by then. Undo and redo share one routine that
 * closes an open step, swaps states and reopens the step.
 */
#include "map/level_history.h"

#include <exception>
#include <utility>

namespace tessel {

LevelHistory::Step LevelHistory::stepNow(const Level& level) const {
    return {level, keeper_.take ? keeper_.take() : std::any()};
}

void LevelHistory::restoreStep(Level& level, const Step& step) const {
    level = step.level;
    if (keeper_.restore) keeper_.restore(step.document);
}

void LevelHistory::endStep(const Level& level) {
    if (!stepStart_) return;
    // Emptied before the listener runs, so the listener finds no step open and a second call does
    // nothing.
    std::optional<Step> start = std::exchange(stepStart_, std::nullopt);
    if (start->level != level) {
        undoList_.push_back(std::move(*start));
        while (undoList_.size() > LevelHistoryDepth) undoList_.pop_front();
        redoList_.clear();
    }
    if (stepEnded_) stepEnded_();
}

void LevelHistory::beginStep(const Level& level) {
    endStep(level);
    stepStart_ = stepNow(level);
}

// Swaps the level with the last one kept on `from` and files the level as it
// was onto `to`.
template <typename From, typename To>
bool LevelHistory::moveOneStep(Level& level, From& from, To& to) {
    const bool wasOpen = stepStart_.has_value();
    // An open step that changed the level is filed here, so undo takes back that change, while
    // redo finds its list emptied.
    endStep(level);
    if (from.empty()) {
        if (wasOpen) beginStep(level);
        return false;
    }
    // The present state must be filed before restoreStep overwrites it.
    to.push_back(stepNow(level));
    restoreStep(level, from.back());
    from.pop_back();
    if (wasOpen) beginStep(level);
    return true;
}

bool LevelHistory::undo(Level& level) { return moveOneStep(level, undoList_, redoList_); }

bool LevelHistory::redo(Level& level) {
    if (!moveOneStep(level, redoList_, undoList_)) return false;
    while (undoList_.size() > LevelHistoryDepth) undoList_.pop_front();
    return true;
}

void LevelHistory::clear() {
    undoList_.clear();
    redoList_.clear();
    stepStart_.reset();
}

LevelStep::LevelStep(LevelHistory& history, Level& level)
    : history_(history), level_(level), exceptionsAtStart_(std::uncaught_exceptions()) {
    history_.beginStep(level_);
}

LevelStep::~LevelStep() noexcept(false) {
    // Comparing counts lets a step made during unwinding still end normally.
    if (std::uncaught_exceptions() > exceptionsAtStart_) return;
    end();
}

void LevelStep::end() {
    if (std::exchange(ended_, true)) return;
    history_.endStep(level_);
}

}  // namespace tessel
