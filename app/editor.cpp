#include "app/editor.h"

#include <new>
#include <string>

#include "app/drag_trail.h"
#include "app/edge_scrolling.h"
#include "app/editing_state.h"
#include "app/main_loop_keys.h"
#include "app/screen_regions.h"
#include "app/wheel_scrolling.h"
#include "edit/paint_wall.h"
#include "edit/place_piece.h"
#include "map/level.h"
#include "map/level_history.h"
#include "map/map_view.h"
#include "platform/error_codes.h"
#include "platform/machine.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/service_error.h"
#include "sheet/palette.h"
#include "sheet/picture_sheet.h"
#include "sheet/sheet_loading.h"
#include "ui/menu.h"
#include "ui/message_box.h"
#include "ui/pointer_state.h"
#include "ui/toolbar.h"
#include "ui/toolbar_state.h"

namespace tessel {

namespace {

constexpr const char* TitleText = "TESSEL,THE GORBLE EDITOR      BETA VERSION      ";

// The message box can only be shown once the font and frame pieces exist.
bool boxesAvailable = false;

[[noreturn]] void leaveWithMessage(const std::string& line, int status) {
    enterTextMode();
    printLine(line);
    endProgram(status);
}

void loadPictureSheet() {
    const std::string sheet = findPictureSheet();
    if (sheet.empty()) {
        std::string places;
        for (const std::string& place : pictureSheetCandidates()) places += (places.empty() ? "" : ", ") + place;
        leaveWithMessage("default.pcx: file not found (looked for " + places + ")", 1);
    }
    try {
        loadSheetAndBanks(sheet);
    } catch (const ServiceError& e) {
        leaveWithMessage(e.detail.empty() ? sheet + ": cannot be read (error " + std::to_string(e.code) + ")" : e.detail,
                         1);
    }
}

void handleToolbarClick() {
    const int button = MouseState.left != 0 ? -1 : 0;
    // A click on a level number is a step of its own; the menu's commands
    // mark their own steps.
    beginLevelStep();
    const int result = toolbarAction(slotUnder(MouseState), button);
    endLevelStep();
    if (result == 1) runMenu();
    // After the menu, MouseState holds where its close box was clicked.
    clickSpot = {MouseState.x, MouseState.y};
    do {
        MouseState = mousePoll();
    } while (MouseState.left != 0 || MouseState.right != 0);
    mouseMoveTo(clickSpot.x, clickSpot.y);
}

bool buttonHeld(const MouseReading& m) { return m.left != 0 || m.right != 0; }

// A stroke, from the press to the release, is one step of the history however
// many cells it edits.
void markStroke() {
    if (!buttonHeld(MouseState))
        endLevelStep();
    else if (!levelStepOpen())
        beginLevelStep();
}

// Neither button waits for a release: held, it acts on every cell passed over.
// Placing runs first, then the wall brush.
void editAlongDrags() {
    const bool inMap = inMapArea(MouseState);
    const ViewCell cell{slotUnder(MouseState), viewRowUnder(MouseState)};
    if (MouseState.left != 0 && inMap)
        dragTo(LeftDrag, cell, placePiece);
    else
        endDrag(LeftDrag);
    if (MouseState.right != 0 && inMap)
        dragTo(RightDrag, cell, paintWall);
    else
        endDrag(RightDrag);
}

}  // namespace

void drawFirstScreen() {
    drawToolbar();
    mouseSetLimits(0, 0, 639, 199);
    // The redraw's clock wait paces scrolling; before the first picture it
    // would only keep the window blank for up to a tick longer.
    drawMapViewNow();
    if (customCursor == 1) mouseSetCursor(7, 7, 0);
    setEditorPalette();
}

void startUp() {
    boxesAvailable = false;
    buildCursorShapes();
    if (mouseReset() != -1) leaveWithMessage("MOUSE IS REQUIRED", 1);
    openScreen();
    loadPictureSheet();
    resetEditingState();
    drawFirstScreen();
    boxesAvailable = true;
    messageBox(TitleText);
}

void mainLoopPass() {
    MouseState = mousePoll();
    mouseHide();
    if (buttonHeld(MouseState) && inToolbarStrip(MouseState)) {
        handleToolbarClick();
        takeWheelTurn();  // turned while the menu was open: not for the map
    }
    markStroke();
    editAlongDrags();
    handleMainLoopKeys();
    turnWheel(MouseState, takeWheelTurn());
    if (edgesScroll(mouseInWindow(), buttonHeld(MouseState)))
        scrollAtEdges(MouseState);
    else
        restoreCrosshair();
    mouseShow();
    showPage();
}

void runMainLoop() {
    takeWheelTurn();  // turned while the title box showed
    for (;;) mainLoopPass();
}

void fatalError(int code, const std::string& detail) {
    const std::string message = "ERROR " + std::to_string(code) + ":CANNOT CONTINUE";
    bool shown = false;
    if (boxesAvailable) {
        try {
            setMapViewClip();
            messageBox(message);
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

int runEditor() {
    try {
        try {
            startUp();
            runMainLoop();
        } catch (const ServiceError& e) {
            fatalError(e.code, e.detail);
        } catch (const std::bad_alloc&) {
            fatalError(error::OutOfMemory, "out of memory");
        } catch (const CloseRequested&) {
            exitEditor();
        }
    } catch (const ProgramExit& e) {
        return e.status;
    }
}

}  // namespace tessel
