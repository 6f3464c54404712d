#include "app/block_gestures.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/screen_regions.h"
#include "edit/cell_repaint.h"
#include "edit/level_tools.h"
#include "map/editor_level.h"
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

enum class Gesture { None, PieceRectangle, WallRoom, Selecting, WaitForRelease };

// A rectangle being dragged, in the view's unwrapped columns: the origin is
// followed as it scrolls (a step of 32 is the same place), so the rectangle
// spans the columns the pointer really travelled over.
struct Drag {
    Gesture gesture = Gesture::None;
    int anchorColumn = 0;  // unwrapped window column of the press
    int anchorRow = 0;     // map row of the press
    int originColumn = 0;  // unwrapped view origin column
    int lastOrigin = 0;    // the view origin's column as last seen
    int pointerColumn = 0;  // unwrapped window column under the pointer
    int pointerRow = 0;
};

Drag drag;
std::optional<MapRect> selection;
bool heldLastPass = false;
std::string ownCopy;  // the last block copied, for a machine without a clipboard

bool buttonHeld(const MouseReading& mouse) { return mouse.left != 0 || mouse.right != 0; }

void followOrigin(ViewOriginState origin) {
    const int step = ((origin.column - drag.lastOrigin) % MapColumns + MapColumns + MapColumns / 2) % MapColumns -
                     MapColumns / 2;
    drag.originColumn += step;
    drag.lastOrigin = origin.column;
}

// The pointer's cell, kept inside the view when it is over an edge.
void followPointer(ViewOriginState origin, const MouseReading& mouse) {
    const int vc = std::clamp(slotUnder(mouse), 0, ViewColumns - 1);
    const int vr = std::clamp(viewRowUnder(mouse), 0, ViewRows - 1);
    drag.pointerColumn = drag.originColumn + vc;
    drag.pointerRow = origin.row + vr;
}

struct Span {
    int first, last;  // unwrapped window columns
};

Span dragColumns() {
    int first = std::min(drag.anchorColumn, drag.pointerColumn), last = std::max(drag.anchorColumn, drag.pointerColumn);
    if (last - first >= MapColumns) {  // as wide as the map at most, from the press
        if (drag.pointerColumn > drag.anchorColumn)
            last = first + MapColumns - 1;
        else
            first = last - MapColumns + 1;
    }
    return {first, last};
}

MapRect dragRect() {
    const Span span = dragColumns();
    const int top = std::min(drag.anchorRow, drag.pointerRow), bottom = std::max(drag.anchorRow, drag.pointerRow);
    return MapRect{realColumn(span.first + 1), top, span.last - span.first + 1, bottom - top + 1};
}

OverlayFrame frameAround(int firstViewColumn, int lastViewColumn, int firstViewRow, int lastViewRow) {
    return {cellX(firstViewColumn) - 1, cellY(firstViewRow) - 1, cellX(lastViewColumn) + 16, cellY(lastViewRow) + 16};
}

MapCell cellUnderPointer(ViewOriginState origin, const MouseReading& mouse) {
    const ArrayCell cell = viewCellToMapCell(origin, slotUnder(mouse), viewRowUnder(mouse));
    return {cell.column, cell.row};
}

void begin(ViewOriginState origin, const MouseReading& mouse, Gesture gesture) {
    drag = {};
    drag.gesture = gesture;
    drag.lastOrigin = origin.column;
    drag.originColumn = origin.column;
    followPointer(origin, mouse);
    drag.anchorColumn = drag.pointerColumn;
    drag.anchorRow = drag.pointerRow;
}

void fill(const ToolbarState& toolbar, ViewOriginState origin, const MouseReading& mouse, bool walls) {
    Level& level = editorLevel();
    const LevelStep step(level);
    const MapCell at = cellUnderPointer(origin, mouse);
    showCombinedChange(level, origin, walls ? fillWithWalls(level, at, toolbar.WallStyle) : fillWithPiece(level, at, toolbar.SelectedPiece + 1));
}

void finish(const ToolbarState& toolbar, ViewOriginState origin) {
    Level& level = editorLevel();
    const MapRect rect = dragRect();
    if (drag.gesture == Gesture::PieceRectangle) {
        const LevelStep step(level);
        showCombinedChange(level, origin, rectangleOfPieces(level, rect, toolbar.SelectedPiece + 1));
    } else if (drag.gesture == Gesture::WallRoom) {
        const LevelStep step(level);
        showCombinedChange(level, origin, roomOfWalls(level, rect, toolbar.WallStyle));
    } else if (drag.gesture == Gesture::Selecting) {
        selection = rect;
    }
    drag.gesture = Gesture::None;
}

// A press with Shift or Ctrl held in the map starts a gesture; a plain one
// drops the selection and edits as always.
bool beginOnPress(const ToolbarState& toolbar, ViewOriginState origin, const MouseReading& mouse) {
    const bool shift = mouseShiftHeld(), ctrl = mouseCtrlHeld();
    const bool left = mouse.left != 0;
    if (!shift && !ctrl) {
        selection.reset();
        return false;
    }
    if (shift && ctrl) {
        begin(origin, mouse, left ? Gesture::Selecting : Gesture::WaitForRelease);
    } else if (shift) {
        begin(origin, mouse, left ? Gesture::PieceRectangle : Gesture::WallRoom);
    } else {
        fill(toolbar, origin, mouse, !left);
        drag.gesture = Gesture::WaitForRelease;
    }
    return true;
}

void clearSelected(ViewOriginState origin) {
    Level& level = editorLevel();
    const LevelStep step(level);
    showCombinedChange(level, origin, clearBlock(level, *selection));
}

}  // namespace

bool blockGesturesTakeButtons(const ToolbarState& toolbar, ViewOriginState origin, const MouseReading& mouse) {
    const bool held = buttonHeld(mouse);
    const bool pressed = held && !heldLastPass;
    heldLastPass = held;
    if (drag.gesture != Gesture::None) {
        followOrigin(origin);
        if (!held) {
            finish(toolbar, origin);
            return true;
        }
        if (inMapArea(mouse)) followPointer(origin, mouse);
        return true;
    }
    return pressed && inMapArea(mouse) && beginOnPress(toolbar, origin, mouse);
}

void showBlockFrames(ViewOriginState origin) {
    std::vector<OverlayFrame> frames;
    const bool dragging = drag.gesture == Gesture::PieceRectangle || drag.gesture == Gesture::WallRoom ||
                          drag.gesture == Gesture::Selecting;
    if (dragging) {
        followOrigin(origin);
        const Span span = dragColumns();
        const MapRect rect = dragRect();
        frames.push_back(frameAround(span.first - drag.originColumn, span.last - drag.originColumn,
                                     rect.row - origin.row, rect.row + rect.rows - 1 - origin.row));
    } else if (selection) {
        // The block's columns where the view shows them; a wide block may show
        // on both sides of the seam.
        const int first = ((selection->column - 1 - origin.column) % MapColumns + MapColumns) % MapColumns;
        for (const int at : {first, first - MapColumns})
            frames.push_back(frameAround(at, at + selection->columns - 1, selection->row - origin.row,
                                         selection->row + selection->rows - 1 - origin.row));
    }
    setOverlayFrames(frames, OverlayClip{MapViewLeft, MapViewTop, MapViewRight, MapViewBottom});
}

void copySelection() {
    if (!selection) return;
    ownCopy = blockText(copyBlock(editorLevel(), *selection));
    backend().setClipboardText(ownCopy);
}

void cutSelection(ViewOriginState origin) {
    if (!selection) return;
    copySelection();
    clearSelected(origin);
}

void clearSelection(ViewOriginState origin) {
    if (selection) clearSelected(origin);
}

void pasteAtPointer(ViewOriginState origin, const MouseReading& mouse) {
    const std::optional<std::string> text = backend().clipboardText();
    const std::optional<LevelBlock> block = blockFromText(text ? *text : ownCopy);
    if (!block || !inMapArea(mouse)) {
        beep();
        return;
    }
    Level& level = editorLevel();
    const LevelStep step(level);
    showCombinedChange(level, origin, pasteBlock(level, cellUnderPointer(origin, mouse), *block));
}

void cancelBlockGesture() {
    if (drag.gesture != Gesture::None) {
        // The rest of the drag, up to the release, does nothing.
        drag.gesture = Gesture::WaitForRelease;
        return;
    }
    selection.reset();
}

std::optional<MapRect> selectedBlock() { return selection; }

void resetBlockGestures() {
    drag = {};
    selection.reset();
    heldLastPass = false;
    ownCopy.clear();
    setOverlayFrames({}, OverlayClip{MapViewLeft, MapViewTop, MapViewRight, MapViewBottom});
}

}  // namespace tessel
