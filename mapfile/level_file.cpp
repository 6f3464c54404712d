#include "mapfile/level_file.h"

#include <any>
#include <filesystem>
#include <map>
#include <system_error>

#include "map/level_history.h"

namespace tessel {

namespace {

// One key per file, however its name was written (a recovery file names it
// by its whole path).
std::string fileKey(const std::string& name) {
    if (name.empty()) return name;
    std::error_code ignored;
    return std::filesystem::absolute(name, ignored).lexically_normal().string();
}

}  // namespace

LevelFiles::LevelFile LevelFiles::fileNamed(const std::string& name, const std::string& recoveredFrom) {
    return {name, recoveredFrom, fileKey(name)};
}

void LevelFiles::start(LevelHistory& history, const Level& level) {
    knownContents_.clear();
    hasNoFile(level);
    history.setDocumentKeeper({[this] { return std::any(current_); },
                               [this](const std::any& document) {
                                   if (const auto* file = std::any_cast<LevelFile>(&document)) current_ = *file;
                               }});
}

void LevelFiles::hasNoFile(const Level& level) {
    current_ = {};
    fileLeftBySave_.clear();
    knownContents_[fileKey("")] = level;
}

void LevelFiles::openedFrom(const Level& level, const std::string& hostName) {
    current_ = fileNamed(hostName);
    fileLeftBySave_.clear();
    knownContents_[current_.key] = level;
}

void LevelFiles::recoveredFrom(const std::string& recoveryFile, const std::string& originalName) {
    current_ = fileNamed(originalName, recoveryFile);
    fileLeftBySave_.clear();
}

void LevelFiles::savedTo(const Level& level, const std::string& hostName) {
    if (!current_.recoveredFrom.empty())
        fileLeftBySave_ = current_.recoveredFrom;
    else if (hostName != current_.name)
        fileLeftBySave_ = current_.name;
    current_ = fileNamed(hostName);
    knownContents_[current_.key] = level;
}

bool LevelFiles::hasUnsavedChanges(const Level& level) const {
    // A recovered level is the unsaved state of its file until it is saved.
    if (!current_.recoveredFrom.empty()) return true;
    const auto known = knownContents_.find(current_.key);
    return known == knownContents_.end() || !(level == known->second);
}

std::string LevelFiles::takeFileLeftBySave() {
    std::string left;
    left.swap(fileLeftBySave_);
    return left;
}

std::string LevelFiles::windowTitle(const Level& level) const {
    const std::string& name = current_.name;
    std::string title = name.empty() ? "TESSEL" : std::filesystem::path(name).filename().string() + " - TESSEL";
    return hasUnsavedChanges(level) ? "*" + title : title;
}

}  // namespace tessel
