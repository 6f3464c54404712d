#pragma once
// The level's history, for undo and redo. Every user action that may change
// the level runs inside a LevelStep: the level is kept as the step begins and
// that copy is filed only when the level changed, so an action that changed
// nothing leaves no step. Whole levels are small (about 2 KB), so no per-edit
// records are needed.
#include <any>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "map/level.h"

namespace tessel {

// The most steps kept; the oldest are dropped first.
constexpr std::size_t LevelHistoryDepth = 1000;

// What a step restores besides the level: the file the level belongs to.
// That is known only in the map-file layer above this one, so that layer
// hands it over as an opaque value, taken with the level at the start of
// each step and put back with it by undo and redo. Without a keeper (or
// with nullptr) a step restores the level alone.
struct LevelDocumentKeeper {
    std::function<std::any()> take;
    std::function<void(const std::any& document)> restore;
};

// The undo and redo lists of one editor, with the step under way. Made, it
// is a fresh editor's: nothing to undo or redo, no step open.
class LevelHistory {
public:
    // Called whenever a step ends, whether it changed the level or not (a save
    // changes none but is news to whoever shows the file's state); nullptr for
    // none. The menu's commands end steps while the main loop waits for the menu.
    void setStepListener(void (*listener)()) { stepEnded_ = listener; }
    void setDocumentKeeper(LevelDocumentKeeper keeper) { keeper_ = keeper; }

    // Whether a step has begun and not yet ended.
    bool stepOpen() const { return stepStart_.has_value(); }

    // Ends a step that an action cut short by an exception left open, as its
    // guard would have (the close button answered with "go on editing").
    void endOpenStep(const Level& level) { endStep(level); }

    // Puts the level back as it was before the last step (redo: after the step
    // undone last), with the file it then belonged to. A step still open (a
    // stroke whose button is held) is ended first and begun again afterwards, so
    // the rest of the stroke is a step of its own. False, with nothing changed,
    // when there is nothing to undo or redo. Nothing is drawn.
    bool undo(Level& level);
    bool redo(Level& level);

    std::size_t undoableSteps() const { return undoList_.size(); }
    std::size_t redoableSteps() const { return redoList_.size(); }

    // Forgets every step.
    void clear();

private:
    friend class LevelStep;

    // The level as a step found or left it, and the file it belonged to then.
    // Only the level decides whether a step changed anything: a save gives the
    // level a file without being a step.
    struct Step {
        Level level;
        std::any document;
    };

    Step stepNow(const Level& level) const;
    void restoreStep(Level& level, const Step& step) const;
    void beginStep(const Level& level);
    void endStep(const Level& level);
    template <typename From, typename To>
    bool moveOneStep(Level& level, From& from, To& to);

    std::deque<Step> undoList_;   // oldest first
    std::vector<Step> redoList_;  // the next redo last
    std::optional<Step> stepStart_;
    void (*stepEnded_)() = nullptr;
    LevelDocumentKeeper keeper_;
};

// One step of the history, for as long as the object lives: made, it takes
// the level as it stands as the start of an action (a step still open is
// ended first); destroyed, it ends the open step, and when the level differs
// from its start the start goes onto the undo list and the redo list is
// dropped. An action cut short by an exception (the editor is ending) leaves
// its step open and tells no listener. A step that outlives one scope (a
// stroke, from the press to the release) is ended with end().
class LevelStep {
public:
    LevelStep(LevelHistory& history, Level& level);
    ~LevelStep() noexcept(false);
    LevelStep(const LevelStep&) = delete;
    LevelStep& operator=(const LevelStep&) = delete;

    // Ends the step now; the destructor then does nothing.
    void end();

private:
    LevelHistory& history_;
    Level& level_;
    int exceptionsAtStart_;
    bool ended_ = false;
};

}  // namespace tessel
