#pragma once
// The running editor as one object, the start that builds it, the main loop
// and the fatal-error handler.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/block_gestures.h"
#include "app/drag_trail.h"
#include "app/level_findings.h"
#include "app/status_line_state.h"
#include "map/level.h"
#include "map/level_history.h"
#include "map/view_origin.h"
#include "sheet/image_banks.h"
#include "ui/editor_parts.h"
#include "ui/pointer_state.h"
#include "ui/toolbar_state.h"

namespace tessel {

// What a start needs: the picture sheet to read, and (for the sheet
// preview) what to do while the sheet still stands on the drawing page,
// before the first screen covers it.
struct EditorStart {
    std::string sheet;
    std::function<void()> sheetRead;
};

// The editor on the installed backend, owning what its main loop keeps from
// one pass to the next. Made, it is the editor as start-up leaves it: the
// cursor shapes built, the mouse driver reset, the screen opened, the sheet
// read and its image banks captured, the editing state fresh and the first
// screen (toolbar, map view, palette) drawn under where the title box goes.
// Throws ServiceError when the sheet cannot be read.
class Editor {
public:
    explicit Editor(const EditorStart& start);
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // What the menu and its commands change.
    EditorParts parts() {
        return EditorParts{level, files, toolbar, pointer, ViewOrigin, history, banks, leavingCheck};
    }

    // The pictures cut from the sheet, captured by the constructor.
    ImageBanks banks;

    // The level it edits, and the files it belongs to.
    Level level;
    LevelFiles files;
    ToolbarState toolbar;
    PointerState pointer;
    // Which part of the map the view shows.
    ViewOriginState ViewOrigin;
    // The rectangle, fill and block tools between passes.
    BlockGestures blockGestures;
    // The checker's findings about the level, and how many of them F3 has
    // stepped through.
    KnownFindings findings;
    std::size_t findingsShown = 0;
    // The status line's state between passes.
    StatusLineState statusLine;
    // What it asks before it ends (start-up sets it: it asks over this
    // editor's map view).
    std::function<bool()> leavingCheck;
    // Whether the message box may show (start-up is done): a fatal error
    // before it says so on the text screen.
    bool boxesAvailable = false;

    // The level's undo and redo lists.
    LevelHistory history;
    // The left button's (placing) and the right button's (wall painting) drags.
    DragTrail leftDrag;
    DragTrail rightDrag;
    // The stroke under way, from the press to the release: one step of the
    // history however many cells it edits.
    std::optional<LevelStep> stroke;
};

// Runs the editor on the installed backend until it ends; returns the exit
// status (128 + the signal when a termination signal ended it). mapToOpen,
// when given, is opened after the title box as "OPEN MAP" opens it.
// started, when given, is told of the editor as soon as it is made (a test
// that watches it from its script, a front end that sets its files up);
// ended, when given, is shown it last, however the run ends (a test that
// looks at the level it left).
int runEditor(const std::string& mapToOpen = {}, const std::function<void(Editor&)>& started = {},
              const std::function<void(const Editor&)>& ended = {});

// The real start: the mouse and the sheet looked for (a missing one ends the
// program with its message), the editor made, the status line, the window's
// icon and the recovery file started, then the title box and what start-up
// found (the map named, the recovery files an earlier run left).
std::unique_ptr<Editor> startUp(const std::string& mapToOpen = {});
// The toolbar and the map view drawn, the pointer limits, the cursor shape and
// the palette set: the screen start-up shows under the title box.
void drawFirstScreen(Editor& editor);
[[noreturn]] void runMainLoop(Editor& editor);
void mainLoopPass(Editor& editor);  // one pass (exposed so tests can step it)

// Shows "ERROR <code>:CANNOT CONTINUE" (in the message box over the editor's
// map view once the editor is there, else on the text screen), returns to
// the text screen, ends with status 1.
[[noreturn]] void fatalError(const Editor* editor, int code, const std::string& detail = {});

}  // namespace tessel
