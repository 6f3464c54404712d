#include "app/editor.h"

#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/block_gestures.h"
#include "app/drag_trail.h"
#include "app/edge_scrolling.h"
#include "app/editing_state.h"
#include "app/found_recovery_box.h"
#include "app/held_button_repeat.h"
#include "app/machine_requests.h"
#include "app/main_loop_keys.h"
#include "app/recovery_file.h"
#include "app/screen_regions.h"
#include "app/status_line.h"
#include "app/wheel_scrolling.h"
#include "app/window_icon.h"
#include "map/level.h"
#include "map/level_history.h"
#include "map/map_view.h"
#include "mapfile/file_access.h"
#include "platform/error_codes.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/service_error.h"
#include "platform/sudden_end.h"
#include "platform/termination_signals.h"
#include "platform/wait_for_input.h"
#include "sheet/palette.h"
#include "sheet/picture_sheet.h"
#include "sheet/sheet_loading.h"
#include "ui/menu.h"
#include "ui/message_box.h"
#include "ui/text_lines.h"
#include "ui/toolbar.h"
#include "ui/toolbar_state.h"

namespace tessel {

namespace {

// A button held still on the map acts again this often (the bell of a refused
// piece keeps ringing), as the loop has always done.
constexpr double HeldButtonRepeat = 0.01;

constexpr const char* TitleText = "TESSEL,THE GORBLE EDITOR      BETA VERSION      ";

[[noreturn]] void leaveWithMessage(const std::string& line, int status) {
    enterTextMode();
    printLine(line);
    endProgram(status);
}

// A candidate that holds something other than a file is passed over, and
// said so: otherwise another sheet, or "file not found", would come unexplained.
std::vector<std::string> unusableSheets() {
    std::vector<std::string> notes;
    for (const std::string& place : pictureSheetCandidates())
        if (const std::string what = whatIsNotAFile(place); !what.empty())
            notes.push_back(place + " is " + what + ", not a picture file");
    return notes;
}

// The sheet start-up reads; ends the program with its message when there is none.
std::string pictureSheetToRead() {
    const std::vector<std::string> unusable = unusableSheets();
    const std::string sheet = findPictureSheet();
    if (sheet.empty()) {
        std::string places;
        for (const std::string& place : pictureSheetCandidates()) places += (places.empty() ? "" : ", ") + place;
        std::string message = "default.pcx: file not found (looked for " + places + ")";
        for (const std::string& note : unusable) message += "; " + note;
        leaveWithMessage(message, 1);
    }
    for (const std::string& note : unusable)
        std::fprintf(stderr, "tessel: %s; using %s\n", note.c_str(), sheet.c_str());
    return sheet;
}

bool buttonHeld(const MouseReading& m) { return m.left != 0 || m.right != 0; }
// A click on a level number is a step of its own; the menu's commands
// mark their own steps.
int toolbarClick(Editor& editor, int slot, int button) {
    const LevelStep step(editor.history, editor.level);
    return toolbarAction(editor.banks, editor.toolbar, editor.level, slot, button);
}

void handleToolbarClick(Editor& editor) {
    MouseReading& mouse = editor.pointer.MouseState;
    const int button = mouse.left != 0 ? -1 : 0;
    const int slot = slotUnder(mouse);
    const int result = toolbarClick(editor, slot, button);
    if (result == 1) runMenu(editor.parts());
    // After the menu, the reading holds where its close box was clicked.
    editor.pointer.clickSpot = {mouse.x, mouse.y};
    if (result != 1) repeatWhileHeld(mouse, slot, button, [&editor](int s, int b) { toolbarClick(editor, s, b); });
    // Waits from the reading in hand: a poll more could take the press of a
    // quick click that came after this one's release.
    while (buttonHeld(mouse)) mouse = mousePoll();
    mouseMoveTo(editor.pointer.clickSpot.x, editor.pointer.clickSpot.y);
}

// A stroke, from the press to the release, is one step of the history however
// many cells it edits. It outlives the pass that begins it, so it is ended by
// hand; a step that something else ended (a toolbar click) begins again.
void markStroke(Level& level, LevelHistory& history, std::optional<LevelStep>& stroke, const MouseReading& mouse) {
    if (!buttonHeld(mouse)) {
        if (stroke) stroke->end();
        stroke.reset();
    } else if (!history.stepOpen()) {
        if (stroke) stroke->end();
        stroke.emplace(history, level);
    }
}

// Neither button waits for a release: held, it acts on every cell passed over.
// Placing runs first, then the wall brush.
void editAlongDrags(Editor& editor) {
    const MouseReading& mouse = editor.pointer.MouseState;
    const bool inMap = inMapArea(mouse);
    const ViewCell cell{slotUnder(mouse), viewRowUnder(mouse)};
    if (mouse.left != 0 && inMap)
        dragTo(editor.banks, editor.leftDrag, cell, editor.level, editor.ViewOrigin,
               placeSelectedPiece(editor.toolbar));
    else
        endDrag(editor.leftDrag);
    if (mouse.right != 0 && inMap)
        dragTo(editor.banks, editor.rightDrag, cell, editor.level, editor.ViewOrigin, paintCurrentWall(editor.toolbar));
    else
        endDrag(editor.rightDrag);
}

}  // namespace

Editor::Editor(const EditorStart& start) {
    buildCursorShapes();
    mouseReset();
    openScreen();
    loadSheetAndBanks(start.sheet, banks);
    if (start.sheetRead) start.sheetRead();
    resetEditingState(level, files, history);
    resetBlockGestures(blockGestures);
    drawFirstScreen(*this);
}

void drawFirstScreen(Editor& editor) {
    drawToolbar(editor.banks, editor.toolbar, editor.level);
    mouseSetLimits(0, 0, 639, 199);
    // The redraw's clock wait paces scrolling; before the first picture it
    // would only keep the window blank for up to a tick longer.
    drawMapViewNow(editor.banks, editor.level, editor.ViewOrigin);
    if (editor.pointer.customCursor == 1) mouseSetCursor(7, 7, 0);
    setEditorPalette();
}

namespace {

// After the title box: the map named on the command line, then the offer of
// the recovery files an earlier run left (opening one is then a step that
// undo takes back to the map named).
void showWhatStartUpFound(Editor& editor, const std::string& mapToOpen) {
    if (!mapToOpen.empty()) {
        mouseHide();
        openMapFile(editor.parts(), mapToOpen);
        mouseShow();
    }
    offerFoundRecoveryFiles(editor.parts(), foundRecoveryFiles());
}

// Unsaved changes that no recovery file could take are not lost unasked:
// ENTER or Y ends, ESCAPE or N goes back to editing.
bool mayLeave(const Editor& editor) {
    if (!unsavedMapKeptNowhere()) return true;
    setMapViewClip();
    return askInMessageBox(editor.banks, editor.level, editor.ViewOrigin, "UNSAVED WORK IS KEPT NOWHERE. EXIT ANYWAY?");
}

// Told once, when no recovery file can take unsaved changes; called once a
// pass's picture is out, with the cursor shown.
void tellIfWorkCannotBeKept(const Editor& editor) {
    const std::string why = recoveryFailureToShow();
    if (why.empty()) return;
    mouseHide();
    messageBox(editor.banks, editor.level, editor.ViewOrigin,
               inBoxLines("UNSAVED WORK CANNOT BE KEPT: " + why));  // shows the cursor again
    showPage();
}

// The close button, answered with "go on editing" (the loop it came from,
// the menu or a dialog, was left half-way): the screen is drawn again.
void backToEditing(Editor& editor) {
    backend().forgetQuitRequest();
    editor.history.endOpenStep(editor.level);
    setMapViewClip();
    drawToolbar(editor.banks, editor.toolbar, editor.level);
    drawMapView(editor.banks, editor.level, editor.ViewOrigin);
    mouseShowAgain();
}

// The one standard-error line of an ending with unsaved changes.
void reportKeptMap() {
    const std::string kept = keepUnsavedMap();
    if (!kept.empty()) std::fprintf(stderr, "tessel: %s\n", kept.c_str());
}

// Start-up up to the editor made: the mouse, the sheet, the screen.
std::unique_ptr<Editor> startEditor() {
    if (mouseReset() != -1) leaveWithMessage("MOUSE IS REQUIRED", 1);
    // Saves killed before their rename leave their temporary files behind.
    removeStaleTemporaryFiles(".");
    const std::string sheet = pictureSheetToRead();
    std::unique_ptr<Editor> editor;
    try {
        editor = std::make_unique<Editor>(EditorStart{sheet, {}});
    } catch (const ServiceError& e) {
        leaveWithMessage(
            e.detail.empty() ? sheet + ": cannot be read (error " + std::to_string(e.code) + ")" : e.detail, 1);
    }
    return editor;
}

// The rest of start-up, with the editor made: the status line, the icon, the
// recovery file, the title box and what start-up found.
void showStartUp(Editor& editor, const std::string& mapToOpen) {
    startStatusLine(editor.statusLine);
    updateStatusLine(editor);
    showWindowIcon(editor.banks);
    startRecovery(editor.history, editor.level, editor.files);
    setLastWork([] {
        const std::string kept = keepUnsavedMap();
        return kept.empty() ? kept : "; " + kept;
    });
    editor.leavingCheck = [&editor] { return mayLeave(editor); };
    editor.boxesAvailable = true;
    messageBox(editor.banks, editor.level, editor.ViewOrigin, TitleText);
    showWhatStartUpFound(editor, mapToOpen);
}

}  // namespace

std::unique_ptr<Editor> startUp(const std::string& mapToOpen) {
    std::unique_ptr<Editor> editor = startEditor();
    showStartUp(*editor, mapToOpen);
    return editor;
}

void mainLoopPass(Editor& editor) {
    MouseReading& mouse = editor.pointer.MouseState;
    mouse = mousePoll();
    mouseHide();
    if (buttonHeld(mouse) && inToolbarStrip(mouse)) {
        handleToolbarClick(editor);
        takeWheelTurn();  // turned while the menu was open: not for the map
    }
    if (blockGesturesTakeButtons(editor.banks, editor.blockGestures, editor.level, editor.history, editor.toolbar,
                                 editor.ViewOrigin, mouse)) {
        endDrag(editor.leftDrag);
        endDrag(editor.rightDrag);
    } else {
        markStroke(editor.level, editor.history, editor.stroke, mouse);
        editAlongDrags(editor);
    }
    if (buttonHeld(mouse) && inMapArea(mouse)) wakeWithin(HeldButtonRepeat);
    handleMainLoopKeys(editor);
    handleMachineRequests(editor.parts());
    turnWheel(editor.banks, editor.toolbar, editor.level, editor.ViewOrigin, mouse, takeWheelTurn());
    if (edgesScroll(mouseInWindow(), buttonHeld(mouse)))
        scrollAtEdges(editor.banks, editor.pointer, editor.level, editor.ViewOrigin, mouse);
    else
        restoreCrosshair(editor.pointer);
    showBlockFrames(editor.blockGestures, editor.ViewOrigin);
    mouseShow();
    showPage();
    // After the picture is shown: keeping the recovery file and the title in
    // step with an edit need not hold back the edit's picture.
    noticeLevelChanges();
    updateStatusLine(editor);
    tellIfWorkCannotBeKept(editor);
}

void runMainLoop(Editor& editor) {
    takeWheelTurn();  // turned while the title box showed
    for (;;) mainLoopPass(editor);
}

void fatalError(const Editor* editor, int code, const std::string& detail) {
    // Kept before the box, which waits for a person who may never come.
    keepUnsavedMap();
    const std::string message = "ERROR " + std::to_string(code) + ":CANNOT CONTINUE";
    bool shown = false;
    if (editor != nullptr && editor->boxesAvailable) {
        try {
            setMapViewClip();
            messageBox(editor->banks, editor->level, editor->ViewOrigin, message);
            shown = true;
        } catch (const ServiceError&) {
            // The box itself failed: the text screen says it instead.
        } catch (const CloseRequested&) {
            shown = true;
        }
    }
    enterTextMode();
    if (!shown) printLine(message);
    if (!detail.empty()) printLine(detail);
    endProgram(1);
}

int runEditor(const std::string& mapToOpen, const std::function<void(Editor&)>& started,
              const std::function<void(const Editor&)>& ended) {
    int status = 1;
    // Outlives the start and the loop: the fatal-error box shows its map view.
    std::unique_ptr<Editor> editor;
    struct ShowEnded {
        const std::unique_ptr<Editor>& editor;
        const std::function<void(const Editor&)>& ended;
        ~ShowEnded() {
            if (ended && editor) ended(*editor);
        }
    } showEnded{editor, ended};
    try {
        try {
            editor = startEditor();
            if (started) started(*editor);
            showStartUp(*editor, mapToOpen);
            for (;;) {
                try {
                    runMainLoop(*editor);
                } catch (const CloseRequested&) {
                    // Asked first when nothing keeps the changes; closed
                    // again while asking, it ends without another word.
                    backend().forgetQuitRequest();
                    mouseHide();
                    try {
                        exitEditor(editor->leavingCheck);
                    } catch (const CloseRequested&) {
                        exitEditor({});
                    }
                    backToEditing(*editor);
                }
            }
        } catch (const ServiceError& e) {
            fatalError(editor.get(), e.code, e.detail);
        } catch (const std::bad_alloc&) {
            fatalError(editor.get(), error::OutOfMemory, "out of memory");
        } catch (const CloseRequested&) {
            exitEditor({});
        }
    } catch (const ProgramExit& e) {
        status = e.status;
    } catch (const TerminationRequested& t) {
        // Ended from outside: the map is kept first (closing the window may
        // hang on a display server that hangs), then the window goes;
        // standard output says nothing.
        status = 128 + t.signal;
        reportKeptMap();
        stopRecovery();
        backend().enterTextMode();
        setLastWork(nullptr);
        return status;
    }
    reportKeptMap();
    stopRecovery();
    setLastWork(nullptr);
    return status;
}

}  // namespace tessel
