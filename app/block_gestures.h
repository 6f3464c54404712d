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
#include <string>

#include "map/level_block.h"
#include "map/level_history.h"
#include "map/view_origin.h"
#include "platform/mouse.h"
#include "sheet/image_banks.h"
#include "ui/toolbar_state.h"

namespace tessel {

// What the gestures keep from one pass to the next. Made, it is a fresh
// editor's: no gesture, no selection, nothing copied.
struct BlockGestures {
    enum class Gesture { None, PieceRectangle, WallRoom, Selecting, WaitForRelease };

    // A rectangle being dragged, in the view's unwrapped columns: the origin is
    // followed as it scrolls (a step of 32 is the same place), so the rectangle
    // spans the columns the pointer really travelled over.
    struct Drag {
        Gesture gesture = Gesture::None;
        int anchorColumn = 0;   // unwrapped window column of the press
        int anchorRow = 0;      // map row of the press
        int originColumn = 0;   // unwrapped view origin column
        int lastOrigin = 0;     // the view origin's column as last seen
        int pointerColumn = 0;  // unwrapped window column under the pointer
        int pointerRow = 0;
    };

    Drag drag;
    std::optional<MapRect> selection;
    bool heldLastPass = false;
    std::string ownCopy;  // the last block copied, for a machine without a clipboard
};

// One pass, with the pointer just read: true when a gesture has the buttons,
// so the plain click-and-drag editing leaves them alone this pass.
bool blockGesturesTakeButtons(const ImageBanks& banks, BlockGestures& gestures, Level& level, LevelHistory& history,
                              const ToolbarState& toolbar, ViewOriginState origin, const MouseReading& mouse);

// Puts the frames of the rectangle being dragged and of the selection over
// the view as it now stands (after any scrolling of this pass).
void showBlockFrames(BlockGestures& gestures, ViewOriginState origin);

// The keys.
void copySelection(BlockGestures& gestures, const Level& level);
void cutSelection(const ImageBanks& banks, BlockGestures& gestures, Level& level, LevelHistory& history,
                  ViewOriginState origin);
void clearSelection(const ImageBanks& banks, BlockGestures& gestures, Level& level, LevelHistory& history,
                    ViewOriginState origin);
void pasteAtPointer(const ImageBanks& banks, const BlockGestures& gestures, Level& level, LevelHistory& history,
                    ViewOriginState origin, const MouseReading& mouse);
void cancelBlockGesture(BlockGestures& gestures);

// The block selected, if any.
std::optional<MapRect> selectedBlock(const BlockGestures& gestures);
// Forgets any gesture and selection (a fresh editor).
void resetBlockGestures(BlockGestures& gestures);

}  // namespace tessel
