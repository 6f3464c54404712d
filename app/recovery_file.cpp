#include "app/recovery_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "app/recovery_companion.h"
#include "app/recovery_places.h"
#include "app/recovery_writer.h"
#include "map/level.h"
#include "map/level_history.h"
#include "mapfile/file_access.h"
#include "mapfile/level_file.h"
#include "mapfile/map_file.h"
#include "platform/backend.h"
#include "platform/file_errors.h"
#include "platform/file_lock.h"
#include "platform/idle_tasks.h"
#include "platform/service_error.h"
#include "platform/termination_signals.h"

namespace tessel {

namespace {

// A change reaches the disk, flushed, this long after it is first seen:
// edits made in one burst share one write, and a power cut loses at most
// this much. (The name is claimed, and the handler's copy made, at once.)
constexpr double WriteDelay = 1.0;
// Names tried in one folder before it counts as full.
constexpr int MostNames = 999;

constexpr const char* WriteTask = "recovery.write";

// Why no copy could be made in one place.
struct Refusal {
    std::string reason;  // errorText's words: "PERMISSION DENIED"
    std::string place;   // the folder, absolute
};

struct RecoveryFile {
    bool watching = false;
    const Level* level = nullptr;   // the level it watches (the editor's own)
    LevelFiles* files = nullptr;    // and the files that level belongs to
    long backend = -1;              // the machine it watches for (tests start many)
    std::string path;               // empty while this run has no file
    FileDescriptor held;            // the file at path, kept open and locked
    FileIdentity heldIdentity;      // which file that is (as it was when it took the name)
    long claim = 0;                 // counts the names this run claimed
    Level written;                  // what it holds
    bool flushed = false;           // whether that reached the disk
    std::vector<Refusal> refusals;  // why no file could be made or written; empty after a good write
    std::vector<std::string> found;
    std::string title;          // as last set
    Level prepared;             // what the signal handler's last resort holds
    std::string preparedPath;   // and for which file; empty when it holds no map
    bool preparedLine = false;  // it holds only the line "could not be kept"
    Level triedToClaim;         // the level a name was last claimed for in vain
    bool claimFailed = false;
    bool toldInABox = false;  // the box "cannot be kept" is shown once a run
};

RecoveryFile recovery;

// A run that a test left without its ending watches nothing on the next machine.
bool watching() {
    return recovery.watching && recovery.level != nullptr && recovery.files != nullptr &&
           recovery.backend == backendGeneration();
}

// The level watched and its files; asked for only while watching().
const Level& watchedLevel() { return *recovery.level; }
LevelFiles& watchedFiles() { return *recovery.files; }
bool unsavedChanges() { return watchedFiles().hasUnsavedChanges(watchedLevel()); }

bool sameFile(const std::string& a, const std::string& b) {
    struct stat x, y;
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

bool isFound(const std::string& path) {
    return std::any_of(recovery.found.begin(), recovery.found.end(),
                       [&](const std::string& found) { return sameFile(found, path); });
}

// A found file is kept until its level has been saved under another name;
// one that a running editor holds again by now is left to it.
void removeFoundFileLeftBySave() {
    const std::string left = watchedFiles().takeFileLeftBySave();
    if (left.empty()) return;
    for (auto it = recovery.found.begin(); it != recovery.found.end(); ++it) {
        if (sameFile(*it, left)) {
            if (!heldByAnother(*it) && ::unlink(it->c_str()) == 0) {
                removeCompanionOf(*it);
                announceFilesChanged();
            }
            recovery.found.erase(it);
            return;
        }
    }
}

// Whether the file at our path is still the one this run holds: a person
// may have removed it, and someone else taken the name since.
bool stillOurs() {
    return !recovery.path.empty() && recovery.held.isOpen() && identityAt(recovery.path) == recovery.heldIdentity;
}

void letGoOfFile() {
    recovery.path.clear();
    recovery.held = FileDescriptor{};
    recovery.heldIdentity = {};
    recovery.flushed = false;
}

std::string failureText() {
    std::string text;
    for (const Refusal& refusal : recovery.refusals)
        text += (text.empty() ? "" : "; ") + refusal.reason + " in " + refusal.place;
    return text;
}

void refuse(const ServiceError& error, const std::string& place) {
    recovery.refusals.push_back({std::string(errorText(error.code)), absolutePath(place)});
}

// A new file under the first free name of a folder, made at once and not
// yet flushed (a flushed write follows in idle time); false when none could be made.
bool claimFileIn(const std::string& folder, const std::string& bytes, const Level& level) {
    for (int n = 1; n <= MostNames; ++n) {
        const std::string path = pathIn(folder, recoveryName(n));
        if (isFound(path)) continue;
        HeldFile file = writeHeldFile(path, bytes, {}, false);
        if (file.file.isOpen()) {
            recovery.path = path;
            recovery.held = std::move(file.file);
            recovery.heldIdentity = file.identity;
            ++recovery.claim;
            recovery.written = level;
            recovery.flushed = false;
            announceFilesChanged();
            return true;
        }
    }
    recovery.refusals.push_back({"NO FREE RECOVERY NAME", absolutePath(folder)});
    return false;
}

// The working folder first; one the editor cannot write in sends the file
// to the user's state folder.
void claimName(const std::string& bytes, const Level& level) {
    letGoOfFile();
    recovery.refusals.clear();
    try {
        if (claimFileIn(".", bytes, level)) return;
    } catch (const ServiceError& error) {
        refuse(error, ".");
    }
    const std::string state = stateFolder();
    if (state.empty()) return;
    std::error_code made;
    std::filesystem::create_directories(state, made);
    if (made) {
        // The reason is the state folder's own (one it may not create is
        // "permission denied", not "path not found").
        recovery.refusals.push_back({std::string(errorText(errorCodeForErrno(made.value()))), state});
        return;
    }
    try {
        if (claimFileIn(state, bytes, level)) recovery.refusals.clear();
    } catch (const ServiceError& error) {
        refuse(error, state);
    }
}

// Keeps the signal handler's copy of the level in step, for an end that
// cannot wait for the editor (see platform/termination_signals.h): from the
// first change on it holds the map for the file this run claimed, or the
// line that nothing could be kept.
void prepareForSignals() {
    if (!watching()) return;
    if (!unsavedChanges()) {
        if (!recovery.preparedPath.empty() || recovery.preparedLine) clearLastResort();
        recovery.preparedPath.clear();
        recovery.preparedLine = false;
        return;
    }
    if (recovery.path.empty()) {
        if (!recovery.preparedPath.empty() || !recovery.preparedLine) {
            prepareLastResortLine("tessel: the unsaved map could not be kept\n");
            recovery.preparedPath.clear();
            recovery.preparedLine = true;
        }
        return;
    }
    Level level = watchedLevel();
    if (recovery.preparedPath == recovery.path && level == recovery.prepared) return;
    const std::string where = absolutePath(recovery.path);
    bool prepared = false;
    try {
        prepared = prepareLastResort(where, mapFileText(watchedLevel()), "tessel: unsaved map kept in " + where + "\n");
    } catch (const ServiceError&) {}
    if (prepared) {
        recovery.prepared = std::move(level);
        recovery.preparedPath = recovery.path;
        recovery.preparedLine = false;
    } else {
        prepareLastResortLine("tessel: the unsaved map could not be kept in " + where + "\n");
        recovery.preparedPath.clear();
        recovery.preparedLine = true;
    }
}

// The outcome of a flushed write, once it is done.
void take(std::optional<RecoveryWritten> done) {
    if (!done || done->path != recovery.path) return;
    if (done->file.isOpen()) {
        // The new file took the name, held before it did: the old one goes.
        recovery.held = std::move(done->file);
        recovery.heldIdentity = done->identity;
        recovery.written = std::move(done->level);
        recovery.flushed = true;
        recovery.refusals.clear();
        announceFilesChanged();
    }
    if (done->lost)
        letGoOfFile();  // no longer ours: a new name next time
    else if (!done->failure.empty())
        recovery.refusals = {{done->failure, absolutePath(recovery.path)}};
}

void takeFinishedWrite() { take(takeRecoveryWritten()); }

bool upToDate() {
    return stillOurs() && recovery.flushed && recovery.refusals.empty() && watchedLevel() == recovery.written;
}

// Claims a name when this run has none (at once: the handler needs one), or
// hands the flushed write to the writer.
void writeRecoveryFile() {
    if (!watching() || !unsavedChanges()) return;
    takeFinishedWrite();
    const Level level = watchedLevel();
    std::string bytes;
    try {
        bytes = mapFileText(watchedLevel());
    } catch (const ServiceError& error) {
        recovery.refusals = {{std::string(errorText(error.code)), absolutePath(".")}};
        return;
    }
    // A write under way may have put a new file of ours at the name already;
    // should the name have been taken from this run, its outcome says so.
    if (!stillOurs() && !(recoveryWriteUnderWay() && !recovery.path.empty())) {
        claimName(bytes, level);
        recovery.claimFailed = recovery.path.empty();
        recovery.triedToClaim = level;
    }
    prepareForSignals();
    if (recovery.path.empty()) return;
    noteFileOfRecovery(recovery.path, watchedFiles().fileName());
    handRecoveryWrite({recovery.path, std::move(bytes), recovery.heldIdentity, recovery.claim, level});
    takeFinishedWrite();  // the web page's write is done already
}

void removeRecoveryFile() {
    cancelIdleTask(WriteTask);
    take(waitForRecoveryWritten());

    recovery.refusals.clear();
    recovery.claimFailed = false;
    if (!recovery.path.empty() && stillOurs() && ::unlink(recovery.path.c_str()) == 0) {
        removeCompanionOf(recovery.path);
        announceFilesChanged();
    }
    letGoOfFile();
    prepareForSignals();
}

// Unsaved changes that no recovery file could take.
bool keptNowhere() { return watching() && unsavedChanges() && !recovery.refusals.empty(); }

void showTitle() {
    std::string title = watchedFiles().windowTitle(watchedLevel());
    // "*LEVEL1.MAP - NOT KEPT - TESSEL": unsaved changes that no recovery
    // file holds.
    if (watching() && keptNowhere()) {
        const std::size_t name = title.rfind("TESSEL");
        if (name != std::string::npos) title.insert(name, "NOT KEPT - ");
    }
    if (title == recovery.title) return;
    backend().setTitle(title);
    recovery.title = std::move(title);
}

}  // namespace

void startRecovery(LevelHistory& history, const Level& level, LevelFiles& files) {
    stopRecovery();
    recovery.found = recoveryFilesIn(".");
    const std::string state = stateFolder();
    if (!state.empty() && !sameFile(state, ".")) {
        for (std::string& path : recoveryFilesIn(state)) recovery.found.push_back(std::move(path));
    }
    // The live file of another running editor is not left over from anything.
    std::erase_if(recovery.found, heldByAnother);
    recovery.watching = true;
    recovery.level = &level;
    recovery.files = &files;
    recovery.backend = backendGeneration();
    // Changes made in the menu (a map opened, a text typed, a save) end a
    // step while the main loop waits for the menu to close.
    history.setStepListener(noticeLevelChanges);
}

const std::vector<std::string>& foundRecoveryFiles() { return recovery.found; }

void noticeLevelChanges() {
    if (!watching()) return;
    removeFoundFileLeftBySave();
    takeFinishedWrite();
    if (!unsavedChanges()) {
        if (!recovery.path.empty() || !recovery.refusals.empty() || recovery.claimFailed) removeRecoveryFile();
        showTitle();
        return;
    }
    // From the first change on the handler has a name and the bytes; a
    // claim that failed is tried again when the level changes again.
    if (recovery.path.empty() && !(recovery.claimFailed && watchedLevel() == recovery.triedToClaim))
        writeRecoveryFile();
    prepareForSignals();
    showTitle();
    if (recovery.path.empty() || upToDate() || idleTaskScheduled(WriteTask)) return;
    scheduleIdleTask(WriteTask, WriteDelay, writeRecoveryFile);
}

std::string keepUnsavedMap() {
    if (!watching()) return {};
    removeFoundFileLeftBySave();
    if (!unsavedChanges()) {
        removeRecoveryFile();
        return {};
    }
    cancelIdleTask(WriteTask);
    // Before the map is said to be kept, it is on the disk, in this run's own file.
    take(waitForRecoveryWritten());
    if (!upToDate()) {
        writeRecoveryFile();
        cancelIdleTask(WriteTask);
        take(waitForRecoveryWritten());
    }
    if (!upToDate() && recovery.refusals.empty()) {
        // Taken from this run while it wrote: once more under a new name.
        writeRecoveryFile();
        take(waitForRecoveryWritten());
    }
    showTitle();
    if (!upToDate()) {
        const std::string why = failureText();
        return why.empty() ? "the unsaved map could not be kept" : "the unsaved map could not be kept (" + why + ")";
    }
    return "unsaved map kept in " + absolutePath(recovery.path);
}

bool unsavedMapKeptNowhere() {
    if (!watching() || !unsavedChanges()) return false;
    const std::string kept = keepUnsavedMap();
    return kept.rfind("unsaved map kept in ", 0) != 0;
}

std::string recoveryFailureToShow() {
    if (!watching() || recovery.toldInABox || !keptNowhere()) return {};
    recovery.toldInABox = true;
    std::string reasons;
    for (const Refusal& refusal : recovery.refusals)
        if (reasons.find(refusal.reason) == std::string::npos)
            reasons += (reasons.empty() ? "" : " AND ") + refusal.reason;
    return reasons;
}

void waitForRecoveryWrites() { take(waitForRecoveryWritten()); }

void stopRecovery() {
    // A write under way finishes first: its file is this run's to remove or keep.
    take(waitForRecoveryWritten());
    clearLastResort();
    cancelIdleTask(WriteTask);
    const long claim = recovery.claim;
    recovery = RecoveryFile{};
    recovery.claim = claim;  // the writer tells this run's files apart by it
}

}  // namespace tessel
