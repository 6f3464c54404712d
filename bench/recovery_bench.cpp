// Bringing the recovery file up to date (a full map written the safe way,
// flushed to the disk and renamed), and the look at the level that every
// main-loop pass makes. Wall time includes the flush; CPU time is the
// editor's own work.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/recovery_file.h"
#include "backends/headless/headless_backend.h"
#include "map/level.h"
#include "map/map_grid.h"
#include "mapfile/level_file.h"
#include "platform/backend.h"
#include "platform/idle_tasks.h"

namespace {

using namespace tessel;

// A scratch working folder with the editor watching a full level in it.
class RecoveryScene {
public:
    RecoveryScene() : old_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessel-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
        std::filesystem::current_path(folder_);
        ::setenv("XDG_STATE_HOME", (folder_ + "/state").c_str(), 1);
        installBackend(std::make_unique<HeadlessBackend>());
        files.hasNoFile(level);
        for (int row = 0; row < MapRows; ++row)
            for (int column = 0; column <= MapColumns + 1; ++column)
                level.grid(column, row) = static_cast<CellCode>(3 + (column * 7 + row * 3) % 60);
        startRecovery(history_, level, files);
    }
    ~RecoveryScene() {
        stopRecovery();
        std::filesystem::current_path(old_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // The level watched, and its files.
    Level level;
    LevelFiles files;

private:
    LevelHistory history_;
    std::filesystem::path old_;
    std::string folder_;
};

void BM_RecoveryFileUpToDate(benchmark::State& state) {
    RecoveryScene scene;
    int step = 0;
    for (auto _ : state) {
        scene.level.grid(5, 5) = static_cast<CellCode>(3 + step++ % 60);  // a change the file does not hold yet
        benchmark::DoNotOptimize(keepUnsavedMap());
    }
}
BENCHMARK(BM_RecoveryFileUpToDate)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_NoticeLevelChangesWithNothingNew(benchmark::State& state) {
    RecoveryScene scene;
    keepUnsavedMap();
    for (auto _ : state) noticeLevelChanges();
}
BENCHMARK(BM_NoticeLevelChangesWithNothingNew)->Unit(benchmark::kMicrosecond);

// An edit in the main loop: the signal handler's copy of the map is
// rendered again; the write itself waits for idle time.
void BM_NoticeLevelChangesAfterAnEdit(benchmark::State& state) {
    RecoveryScene scene;
    keepUnsavedMap();
    int step = 0;
    for (auto _ : state) {
        scene.level.grid(5, 5) = static_cast<CellCode>(3 + step++ % 60);
        noticeLevelChanges();
    }
}
BENCHMARK(BM_NoticeLevelChangesAfterAnEdit)->Unit(benchmark::kMicrosecond);

// What the main loop gives to one recovery write: an edit, and the waits of
// the idle time in which the write comes due (the headless clock is virtual,
// so the waits themselves take no time). Wall time is how long input waits.
void BM_MainLoopHeldByARecoveryWrite(benchmark::State& state) {
    RecoveryScene scene;
    keepUnsavedMap();
    int step = 0;
    for (auto _ : state) {
        scene.level.grid(5, 5) = static_cast<CellCode>(3 + step++ % 60);
        noticeLevelChanges();
        idleFor(1.5);
        idleFor(0);
        noticeLevelChanges();
    }
}
BENCHMARK(BM_MainLoopHeldByARecoveryWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
