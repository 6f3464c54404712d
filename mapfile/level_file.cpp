#include "mapfile/level_file.h"

#include <filesystem>

#include "map/level_snapshot.h"

namespace tessel {

namespace {

std::string fileName;
std::string fileLeftBySave;
LevelSnapshot unchangedLevel{};  // set by start-up (levelHasNoFile)

}  // namespace

void levelHasNoFile() {
    fileName.clear();
    fileLeftBySave.clear();
    unchangedLevel = takeLevelSnapshot();
}

void levelOpenedFrom(const std::string& hostName) {
    fileName = hostName;
    fileLeftBySave.clear();
    unchangedLevel = takeLevelSnapshot();
}

void levelSavedTo(const std::string& hostName) {
    if (hostName != fileName) fileLeftBySave = fileName;
    fileName = hostName;
    unchangedLevel = takeLevelSnapshot();
}

bool levelHasUnsavedChanges() { return !(takeLevelSnapshot() == unchangedLevel); }

const std::string& levelFileName() { return fileName; }

std::string takeFileLeftBySave() {
    std::string left;
    left.swap(fileLeftBySave);
    return left;
}

std::string levelWindowTitle() {
    std::string title = fileName.empty() ? "TESSEL" : std::filesystem::path(fileName).filename().string() + " - TESSEL";
    return levelHasUnsavedChanges() ? "*" + title : title;
}

}  // namespace tessel
