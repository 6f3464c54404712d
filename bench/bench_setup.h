#pragma once
// What several benchmarks set up: the real sheet on a headless screen, a busy
// map, and a scratch folder.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backends/headless/headless_backend.h"
#include "bench/editor_on_screen.h"
#include "map/level.h"
#include "map/map_grid.h"
#include "map/map_view.h"
#include "platform/screen.h"

namespace tessel {

inline Editor& sheetOnScreen() {
    Editor& editor = bench::editorOnScreen();
    setMapViewClip();
    return editor;
}

// A busy map: every cell a piece, a double piece every few rows, both markers,
// and the -8 in the view's top-left cell where its picture is cut at the edge.
inline void fillBusyMap(Level& level) {
    for (int row = 0; row < MapRows; ++row)
        for (int column = 1; column <= MapColumns; ++column)
            level.grid.setCellWithGhost(column, row, static_cast<CellCode>(9 + (column * 7 + row * 3) % 56));
    for (int row = 6; row < 24; row += 3)
        for (int column = 2; column < 31; column += 5) {
            level.grid.setCellWithGhost(column, row, 99);
            level.grid.setCellWithGhost(column + 1, row, -6);
        }
    level.grid(1, 0) = -8;
    level.grid(5, 5) = -1;
}

class ScratchFile {
public:
    ScratchFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessel-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
    }
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string name(const std::string& file = "FULL.MAP") const { return folder_ + "/" + file; }

private:
    std::string folder_;
};

}  // namespace tessel
