#pragma once
// The benchmarks' start: a headless machine with the built picture sheet, the
// editing state reset and the empty map view drawn.
#include <memory>

#include "app/editing_state.h"
#include "map/editor_level.h"
#include "map/map_view.h"
#include "backends/headless/headless_backend.h"
#include "platform/screen.h"
#include "sheet/sheet_loading.h"

namespace tessel::bench {

inline void editorOnScreen() {
    installBackend(std::make_unique<HeadlessBackend>());
    openScreen();
    loadSheetAndBanks(TESSEL_SHEET_PATH);
    resetEditingState();
    setMapViewClip();
    drawMapViewNow(editorLevel());
}

}  // namespace tessel::bench
