#include "mapfile/level_file.h"

#include <any>
#include <filesystem>
#include <map>
#include <system_error>

#include "map/level_history.h"

namespace tessel {

namespace {

// The file the level belongs to: what undo and redo put back with the level.
struct LevelFile {
    std::string name;           // host name; empty for none
    std::string recoveredFrom;  // the recovery file it was opened from, until saved
    std::string key;            // which file that is (fileKey), fixed when named: the
                                // web page's editor may change folder afterwards
};

LevelFile current;
std::string fileLeftBySave;
// What each file is known to hold: the level as it was last opened from it or
// saved to it ("" for no file: as "NEW MAP" or start-up left it). Kept by
// file, not by step: a save after a step still holds when the step is undone.
std::map<std::string, Level> knownContents;

// One key per file, however its name was written (a recovery file names it
// by its whole path).
std::string fileKey(const std::string& name) {
    if (name.empty()) return name;
    std::error_code ignored;
    return std::filesystem::absolute(name, ignored).lexically_normal().string();
}

LevelFile fileNamed(const std::string& name, const std::string& recoveredFrom = {}) {
    return {name, recoveredFrom, fileKey(name)};
}

void restoreLevelFile(const std::any& document) {
    if (const auto* file = std::any_cast<LevelFile>(&document)) current = *file;
}

}  // namespace

void startLevelFiles(LevelHistory& history, const Level& level) {
    knownContents.clear();
    levelHasNoFile(level);
    history.setDocumentKeeper({[] { return std::any(current); }, restoreLevelFile});
}

void levelHasNoFile(const Level& level) {
    current = {};
    fileLeftBySave.clear();
    knownContents[fileKey("")] = level;
}

void levelOpenedFrom(const Level& level, const std::string& hostName) {
    current = fileNamed(hostName);
    fileLeftBySave.clear();
    knownContents[current.key] = level;
}

void levelRecoveredFrom(const std::string& recoveryFile, const std::string& originalName) {
    current = fileNamed(originalName, recoveryFile);
    fileLeftBySave.clear();
}

void levelSavedTo(const Level& level, const std::string& hostName) {
    if (!current.recoveredFrom.empty())
        fileLeftBySave = current.recoveredFrom;
    else if (hostName != current.name)
        fileLeftBySave = current.name;
    current = fileNamed(hostName);
    knownContents[current.key] = level;
}

bool levelHasUnsavedChanges(const Level& level) {
    // A recovered level is the unsaved state of its file until it is saved.
    if (!current.recoveredFrom.empty()) return true;
    const auto known = knownContents.find(current.key);
    return known == knownContents.end() || !(level == known->second);
}

const std::string& levelFileName() { return current.name; }

std::string takeFileLeftBySave() {
    std::string left;
    left.swap(fileLeftBySave);
    return left;
}

std::string levelWindowTitle(const Level& level) {
    const std::string& name = current.name;
    std::string title = name.empty() ? "TESSEL" : std::filesystem::path(name).filename().string() + " - TESSEL";
    return levelHasUnsavedChanges(level) ? "*" + title : title;
}

}  // namespace tessel
