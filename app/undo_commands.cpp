#include "app/undo_commands.h"

#include "app/status_message.h"

#include "map/level_history.h"
#include "map/map_view.h"
#include "platform/machine.h"
#include "ui/level_number_box.h"

namespace tessel {

namespace {

// A step may change any cell, a marker and every level number, so the whole
// view and all four numbers are drawn again: the screen is then what a full
// redraw of the restored level shows.
void showRestoredLevel(const ImageBanks& banks, const Level& level, ViewOriginState origin) {
    for (int number = 1; number <= 4; ++number) rewriteLevelNumber(banks, level, number);
    setMapViewClip();
    drawMapView(banks, level, origin);
}

void takeStep(const ImageBanks& banks, const Level& level, ViewOriginState origin, bool moved, const char* refusal) {
    if (moved) {
        showRestoredLevel(banks, level, origin);
    } else {
        beep();
        sayOnStatusLine(refusal, RefusalSeconds);
    }
}

}  // namespace

void undoCommand(const ImageBanks& banks, Level& level, LevelHistory& history, ViewOriginState origin) {
    takeStep(banks, level, origin, history.undo(level), "NOTHING TO UNDO");
}
void redoCommand(const ImageBanks& banks, Level& level, LevelHistory& history, ViewOriginState origin) {
    takeStep(banks, level, origin, history.redo(level), "NOTHING TO REDO");
}

}  // namespace tessel
