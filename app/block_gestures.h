#pragma once
// The tools that edit many cells, as gestures and keys of the main loop:
//   Shift + left drag    a rectangle of the selected piece, on release
//   Shift + right drag   a room of walls (the rectangle's border), on release
//   Ctrl + left click    fill the clicked cell's region with the piece
//   Ctrl + right click   fill it with walls
//   Ctrl + Shift + left drag   select a block (shown by its frame)
//   Ctrl+C, Ctrl+X, Delete     copy, cut, clear the selected block
//   Ctrl+V               paste the clipboard's block at the cell under the pointer
//   Escape               cancel a rectangle being dragged, or drop the selection
// While a rectangle is dragged its frame shows over the view; the view
// scrolls at the edges as in any drag, and the rectangle's columns run as the
// pointer travelled (at most 32, each taken modulo 32). Each action is one
// step of the history; the rules are in edit/level_tools.h.
#include <optional>

#include "map/level_block.h"
#include "map/view_origin.h"
#include "platform/mouse.h"
#include "ui/toolbar_state.h"

namespace tessel {

// One pass, with the pointer just read: true when a gesture has the buttons,
// so the plain click-and-drag editing leaves them alone this pass.
bool blockGesturesTakeButtons(const ToolbarState& toolbar, ViewOriginState origin, const MouseReading& mouse);

// Puts the frames of the rectangle being dragged and of the selection over
// the view as it now stands (after any scrolling of this pass).
void showBlockFrames(ViewOriginState origin);

// The keys.
void copySelection();
void cutSelection(ViewOriginState origin);
void clearSelection(ViewOriginState origin);
void pasteAtPointer(ViewOriginState origin, const MouseReading& mouse);
void cancelBlockGesture();

// The block selected, if any.
std::optional<MapRect> selectedBlock();
// Forgets any gesture and selection (a fresh editor).
void resetBlockGestures();

}  // namespace tessel
