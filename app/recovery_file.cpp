#include "app/recovery_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "app/recovery_companion.h"
#include "app/recovery_places.h"
#include "map/editor_level.h"
#include "map/level_history.h"
#include "mapfile/file_access.h"
#include "mapfile/level_file.h"
#include "mapfile/map_file.h"
#include "platform/backend.h"
#include "platform/file_errors.h"
#include "platform/idle_tasks.h"
#include "platform/service_error.h"
#include "platform/termination_signals.h"

namespace tessel {

namespace {

// A change reaches the file this long after it is first seen: edits made in
// one burst share one write, and a sudden end loses at most this much.
constexpr double WriteDelay = 1.0;
// Names tried in one folder before it counts as full.
constexpr int MostNames = 999;

constexpr const char* WriteTask = "recovery.write";

struct RecoveryFile {
    bool watching = false;
    long backend = -1;         // the machine it watches for (tests start many)
    std::string path;          // empty while this run has no file
    struct stat made {};       // the file as written: one of that name that
                               // someone else made is not ours
    Level written;             // what it holds
    std::string failure;       // why the last write failed; empty after a good one
    std::vector<std::string> found;
    std::string title;         // as last set
    Level prepared;            // what the signal handler's last resort holds
    std::string preparedPath;  // and for which file; empty when it holds nothing
};

RecoveryFile recovery;

// A run that a test left without its ending watches nothing on the next machine.
bool watching() { return recovery.watching && recovery.backend == backendGeneration(); }

bool sameFile(const std::string& a, const std::string& b) {
    struct stat x, y;
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

bool isFound(const std::string& path) {
    return std::any_of(recovery.found.begin(), recovery.found.end(),
                       [&](const std::string& found) { return sameFile(found, path); });
}

// A found file is kept until its level has been saved under another name.
void removeFoundFileLeftBySave() {
    const std::string left = takeFileLeftBySave();
    if (left.empty()) return;
    for (auto it = recovery.found.begin(); it != recovery.found.end(); ++it) {
        if (sameFile(*it, left)) {
            ::unlink(it->c_str());
            removeCompanionOf(*it);
            announceFilesChanged();
            recovery.found.erase(it);
            return;
        }
    }
}

// Whether the file at our path is still the one we wrote: another editor
// may have removed it (its map saved elsewhere) and claimed the name since.
// (A freed inode number comes back at once, so the time of the last write
// tells the files apart too.)
bool stillOurs() {
    struct stat info;
    const struct stat& made = recovery.made;
    return ::stat(recovery.path.c_str(), &info) == 0 && info.st_dev == made.st_dev && info.st_ino == made.st_ino &&
           info.st_mtim.tv_sec == made.st_mtim.tv_sec && info.st_mtim.tv_nsec == made.st_mtim.tv_nsec &&
           info.st_size == made.st_size;
}

void noteWhichFile() {
    if (::stat(recovery.path.c_str(), &recovery.made) != 0) recovery.made = {};
}

// A new file under the first free name of a folder; false when none could be made.
bool claimFileIn(const std::string& folder, const std::string& bytes) {
    for (int n = 1; n <= MostNames; ++n) {
        const std::string path = pathIn(folder, recoveryName(n));
        if (isFound(path)) continue;
        if (createFileSafely(path, bytes)) {
            recovery.path = path;
            noteWhichFile();
            return true;
        }
    }
    recovery.failure = "no free recovery name in " + absolutePath(folder);
    return false;
}

void writeInto(const std::string& bytes) {
    if (!recovery.path.empty() && stillOurs()) {
        replaceFileSafely(recovery.path, bytes);
        noteWhichFile();
        return;
    }
    recovery.path.clear();
    try {
        if (claimFileIn(".", bytes)) return;
    } catch (const ServiceError& error) {
        recovery.failure = std::string(errorText(error.code)) + " in " + absolutePath(".");
    }
    // A folder the editor cannot write in: the user's state folder instead.
    const std::string state = stateFolder();
    if (state.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(state, ignored);
    if (claimFileIn(state, bytes)) recovery.failure.clear();
}

// Keeps the signal handler's copy of the level in step, for an end that
// cannot wait for the editor (see platform/termination_signals.h). Only the
// file this run already made is rewritten that way.
void prepareForSignals() {
    if (recovery.path.empty()) {
        if (!recovery.preparedPath.empty()) clearLastResort();
        recovery.preparedPath.clear();
        return;
    }
    Level level = editorLevel();
    if (recovery.preparedPath == recovery.path && level == recovery.prepared) return;
    const std::string where = absolutePath(recovery.path);
    try {
        prepareLastResort(where, mapFileText(editorLevel()), "tessel: unsaved map kept in " + where + "\n");
        recovery.prepared = std::move(level);
        recovery.preparedPath = recovery.path;
    } catch (const ServiceError&) {
        clearLastResort();
        recovery.preparedPath.clear();
    }
}

void writeRecoveryFile() {
    if (!levelHasUnsavedChanges(editorLevel())) return;
    const Level level = editorLevel();
    try {
        recovery.failure.clear();
        writeInto(mapFileText(editorLevel()));
        if (!recovery.path.empty() && recovery.failure.empty()) {
            recovery.written = level;
            noteFileOfRecovery(recovery.path, levelFileName());
        }
        prepareForSignals();
    } catch (const ServiceError& error) {
        recovery.failure = std::string(errorText(error.code)) +
                           (recovery.path.empty() ? "" : " in " + absolutePath(recovery.path));
    }
}

void removeRecoveryFile() {
    cancelIdleTask(WriteTask);
    if (recovery.path.empty()) return;
    if (stillOurs() && ::unlink(recovery.path.c_str()) == 0) {
        removeCompanionOf(recovery.path);
        announceFilesChanged();
    }
    recovery.path.clear();
    prepareForSignals();
}

bool upToDate() { return !recovery.path.empty() && recovery.failure.empty() && editorLevel() == recovery.written; }

void showTitle() {
    std::string title = levelWindowTitle(editorLevel());
    if (title == recovery.title) return;
    backend().setTitle(title);
    recovery.title = std::move(title);
}

}  // namespace

void startRecovery() {
    recovery = RecoveryFile{};
    recovery.found = recoveryFilesIn(".");
    const std::string state = stateFolder();
    if (!state.empty() && !sameFile(state, ".")) {
        for (std::string& path : recoveryFilesIn(state)) recovery.found.push_back(std::move(path));
    }
    recovery.watching = true;
    recovery.backend = backendGeneration();
    // Changes made in the menu (a map opened, a text typed, a save) end a
    // step while the main loop waits for the menu to close.
    setLevelStepListener(noticeLevelChanges);
}

const std::vector<std::string>& foundRecoveryFiles() { return recovery.found; }

void noticeLevelChanges() {
    if (!watching()) return;
    showTitle();
    removeFoundFileLeftBySave();
    if (!levelHasUnsavedChanges(editorLevel())) {
        removeRecoveryFile();
        return;
    }
    prepareForSignals();
    if (upToDate() || idleTaskScheduled(WriteTask)) return;
    scheduleIdleTask(WriteTask, WriteDelay, writeRecoveryFile);
}

std::string keepUnsavedMap() {
    if (!watching()) return {};
    removeFoundFileLeftBySave();
    if (!levelHasUnsavedChanges(editorLevel())) {
        removeRecoveryFile();
        return {};
    }
    cancelIdleTask(WriteTask);
    if (!upToDate()) writeRecoveryFile();
    if (!recovery.failure.empty() || recovery.path.empty())
        return "the unsaved map could not be kept (" + recovery.failure + ")";
    return "unsaved map kept in " + absolutePath(recovery.path);
}

const std::string& recoveryFilePath() { return recovery.path; }

void stopRecovery() {
    clearLastResort();
    setLevelStepListener(nullptr);
    cancelIdleTask(WriteTask);
    recovery = RecoveryFile{};
}

}  // namespace tessel
