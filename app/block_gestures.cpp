/*
 * Turns presses made with Shift or Ctrl into rectangle, room, fill and selection edits, and
 * carries out the block keys. In a main loop pass blockGesturesTakeButtons begins, follows or
 * finishes a drag, and showBlockFrames draws it later, once the view has scrolled. Both share a
 * BlockGestures, whose Drag counts columns without wrapping; dragRect turns them back into map
 * columns. Level edits open a LevelStep before they change anything.
 */
#include "app/block_gestures.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/screen_regions.h"
#include "edit/cell_repaint.h"
#include "edit/level_tools.h"
#include "map/level_history.h"
#include "map/map_view.h"
#include "map/view_origin.h"
#include "mapfile/block_text.h"
#include "platform/backend.h"
#include "platform/frame_overlay.h"
#include "platform/machine.h"
#include "ui/toolbar_state.h"

namespace tessel {

namespace {

using Gesture = BlockGestures::Gesture;

bool buttonHeld(const MouseReading& mouse) { return mouse.left != 0 || mouse.right != 0; }

void followOrigin(BlockGestures& g, ViewOriginState origin) {
    // Takes the shorter way round the map, a step from -16 to 15. With 32 columns, a view wrapping
    // from 31 to 0 differs by -31, which becomes +1, so the drag carries on smoothly.
    const int step =
        ((origin.column - g.drag.lastOrigin) % MapColumns + MapColumns + MapColumns / 2) % MapColumns - MapColumns / 2;
    g.drag.originColumn += step;
    g.drag.lastOrigin = origin.column;
}

// The pointer's cell, kept inside the view when it is over an edge.
void followPointer(BlockGestures& g, ViewOriginState origin, const MouseReading& mouse) {
    const int vc = std::clamp(slotUnder(mouse), 0, ViewColumns - 1);
    const int vr = std::clamp(viewRowUnder(mouse), 0, ViewRows - 1);
    g.drag.pointerColumn = g.drag.originColumn + vc;
    g.drag.pointerRow = origin.row + vr;
}

struct Span {
    int first, last;  // unwrapped window columns
};

Span dragColumns(const BlockGestures& g) {
    int first = std::min(g.drag.anchorColumn, g.drag.pointerColumn),
        last = std::max(g.drag.anchorColumn, g.drag.pointerColumn);
    // The anchor's side stays and the far side is cut: a press at 5 with the pointer at 40 gives 5
    // to 36. A wider span would take some map columns twice.
    if (last - first >= MapColumns) {  // as wide as the map at most, from the press
        if (g.drag.pointerColumn > g.drag.anchorColumn)
            last = first + MapColumns - 1;
        else
            first = last - MapColumns + 1;
    }
    return {first, last};
}

MapRect dragRect(const BlockGestures& g) {
    const Span span = dragColumns(g);
    const int top = std::min(g.drag.anchorRow, g.drag.pointerRow),
              bottom = std::max(g.drag.anchorRow, g.drag.pointerRow);
    // The view counts columns from 0 and the map from 1, hence first + 1. Both ends belong to the
    // rectangle, so a drag within one cell is 1 by 1.
    return MapRect{realColumn(span.first + 1), top, span.last - span.first + 1, bottom - top + 1};
}

OverlayFrame frameAround(int firstViewColumn, int lastViewColumn, int firstViewRow, int lastViewRow) {
    return {cellX(firstViewColumn) - 1, cellY(firstViewRow) - 1, cellX(lastViewColumn) + 16, cellY(lastViewRow) + 16};
}

MapCell cellUnderPointer(ViewOriginState origin, const MouseReading& mouse) {
    const ArrayCell cell = viewCellToMapCell(origin, slotUnder(mouse), viewRowUnder(mouse));
    return {cell.column, cell.row};
}

void begin(BlockGestures& g, ViewOriginState origin, const MouseReading& mouse, Gesture gesture) {
    g.drag = {};
    g.drag.gesture = gesture;
    g.drag.lastOrigin = origin.column;
    g.drag.originColumn = origin.column;
    // The origin must be set before this, since the pointer's column is counted from it. The
    // anchor then copies the result, so a drag starts as one cell.
    followPointer(g, origin, mouse);
    g.drag.anchorColumn = g.drag.pointerColumn;
    g.drag.anchorRow = g.drag.pointerRow;
}

void fill(const ImageBanks& banks, Level& level, LevelHistory& history, const ToolbarState& toolbar,
          ViewOriginState origin, const MouseReading& mouse, bool walls) {
    const LevelStep step(history, level);
    const MapCell at = cellUnderPointer(origin, mouse);
    showCombinedChange(
        banks, level, origin,
        walls ? fillWithWalls(level, at, toolbar.WallStyle) : fillWithPiece(level, at, toolbar.SelectedPiece + 1));
}

// Runs on the pass that sees the release, using the last pointer cell followed while the button
// was held. WaitForRelease matches no branch and simply ends.
void finish(const ImageBanks& banks, BlockGestures& g, Level& level, LevelHistory& history, const ToolbarState& toolbar,
            ViewOriginState origin) {
    const MapRect rect = dragRect(g);
    if (g.drag.gesture == Gesture::PieceRectangle) {
        const LevelStep step(history, level);
        showCombinedChange(banks, level, origin, rectangleOfPieces(level, rect, toolbar.SelectedPiece + 1));
    } else if (g.drag.gesture == Gesture::WallRoom) {
        const LevelStep step(history, level);
        showCombinedChange(banks, level, origin, roomOfWalls(level, rect, toolbar.WallStyle));
    } else if (g.drag.gesture == Gesture::Selecting) {
        g.selection = rect;
    }
    g.drag.gesture = Gesture::None;
}

// A press with Shift or Ctrl held in the map starts a gesture; a plain one
// drops the selection and edits as always.
bool beginOnPress(const ImageBanks& banks, BlockGestures& g, Level& level, LevelHistory& history,
                  const ToolbarState& toolbar, ViewOriginState origin, const MouseReading& mouse) {
    // The keys are read at the press alone, so letting go of Shift in mid-drag does not change the
    // gesture. With both buttons down the left one decides.
    const bool shift = mouseShiftHeld(), ctrl = mouseCtrlHeld();
    const bool left = mouse.left != 0;
    if (!shift && !ctrl) {
        g.selection.reset();
        return false;
    }
    if (shift && ctrl) {
        begin(g, origin, mouse, left ? Gesture::Selecting : Gesture::WaitForRelease);
    } else if (shift) {
        begin(g, origin, mouse, left ? Gesture::PieceRectangle : Gesture::WallRoom);
    } else {
        fill(banks, level, history, toolbar, origin, mouse, !left);
        g.drag.gesture = Gesture::WaitForRelease;
    }
    return true;
}

// Callers check that there is a selection; it stays selected after clearing.
void clearSelected(const ImageBanks& banks, BlockGestures& g, Level& level, LevelHistory& history,
                   ViewOriginState origin) {
    const LevelStep step(history, level);
    showCombinedChange(banks, level, origin, clearBlock(level, *g.selection));
}

}  // namespace

bool blockGesturesTakeButtons(const ImageBanks& banks, BlockGestures& g, Level& level, LevelHistory& history,
                              const ToolbarState& toolbar, ViewOriginState origin, const MouseReading& mouse) {
    const bool held = buttonHeld(mouse);
    // Only the first held pass counts as a press, wherever the pointer is. A button pressed on the
    // toolbar and dragged into the map therefore begins no gesture.
    const bool pressed = held && !g.heldLastPass;
    g.heldLastPass = held;
    if (g.drag.gesture != Gesture::None) {
        followOrigin(g, origin);
        if (!held) {
            finish(banks, g, level, history, toolbar, origin);
            return true;
        }
        if (inMapArea(mouse)) followPointer(g, origin, mouse);
        return true;
    }
    return pressed && inMapArea(mouse) && beginOnPress(banks, g, level, history, toolbar, origin, mouse);
}

void showBlockFrames(BlockGestures& g, ViewOriginState origin) {
    std::vector<OverlayFrame> frames;
    const bool dragging = g.drag.gesture == Gesture::PieceRectangle || g.drag.gesture == Gesture::WallRoom ||
                          g.drag.gesture == Gesture::Selecting;
    if (dragging) {
        // The view may have scrolled since the buttons were handled. Calling this again at an
        // unchanged origin adds 0.
        followOrigin(g, origin);
        const Span span = dragColumns(g);
        const MapRect rect = dragRect(g);
        frames.push_back(frameAround(span.first - g.drag.originColumn, span.last - g.drag.originColumn,
                                     rect.row - origin.row, rect.row + rect.rows - 1 - origin.row));
    } else if (g.selection) {
        // The block's columns where the view shows them; a wide block may show
        // on both sides of the seam.
        const int first = ((g.selection->column - 1 - origin.column) % MapColumns + MapColumns) % MapColumns;
        // A block at column 16, 25 wide, with the origin at 5 gives 10 and -22: view columns 10 to
        // 34 and -22 to 2, both partly inside an 18-column view.
        for (const int at : {first, first - MapColumns})
            frames.push_back(frameAround(at, at + g.selection->columns - 1, g.selection->row - origin.row,
                                         g.selection->row + g.selection->rows - 1 - origin.row));
    }
    setOverlayFrames(frames, OverlayClip{MapViewLeft, MapViewTop, MapViewRight, MapViewBottom});
}

void copySelection(BlockGestures& g, const Level& level) {
    if (!g.selection) return;
    // Kept here as well as on the clipboard, because pasteAtPointer falls back on it when the
    // clipboard gives no text.
    g.ownCopy = blockText(copyBlock(level, *g.selection));
    backend().setClipboardText(g.ownCopy);
}

void cutSelection(const ImageBanks& banks, BlockGestures& g, Level& level, LevelHistory& history,
                  ViewOriginState origin) {
    if (!g.selection) return;
    copySelection(g, level);
    clearSelected(banks, g, level, history, origin);
}

void clearSelection(const ImageBanks& banks, BlockGestures& g, Level& level, LevelHistory& history,
                    ViewOriginState origin) {
    if (g.selection) clearSelected(banks, g, level, history, origin);
}

void pasteAtPointer(const ImageBanks& banks, const BlockGestures& g, Level& level, LevelHistory& history,
                    ViewOriginState origin, const MouseReading& mouse) {
    const std::optional<std::string> text = backend().clipboardText();
    // Clipboard text that is not a block is refused with the beep; it does not bring ownCopy back.
    const std::optional<LevelBlock> block = blockFromText(text ? *text : g.ownCopy);
    if (!block || !inMapArea(mouse)) {
        beep();
        return;
    }
    const LevelStep step(history, level);
    showCombinedChange(banks, level, origin, pasteBlock(level, cellUnderPointer(origin, mouse), *block));
}

// Cancelling a drag leaves an older selection alone; another call after the release drops it.
// Going straight to None would let plain editing act on the button still held.
void cancelBlockGesture(BlockGestures& g) {
    if (g.drag.gesture != Gesture::None) {
        // The rest of the drag, up to the release, does nothing.
        g.drag.gesture = Gesture::WaitForRelease;
        return;
    }
    g.selection.reset();
}

std::optional<MapRect> selectedBlock(const BlockGestures& g) { return g.selection; }

// Also forgets the copied text and the held button, so a button still down counts as a new press.
// The frames live outside g and are removed separately.
void resetBlockGestures(BlockGestures& g) {
    g = {};
    setOverlayFrames({}, OverlayClip{MapViewLeft, MapViewTop, MapViewRight, MapViewBottom});
}

}  // namespace tessel
