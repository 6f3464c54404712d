/*
 * Turns a key from a text entry dialog into a new edit line, or into nothing when the key is not
 * one it handles. Tab lists the typed folder afresh at each press, while Up and Down walk a list
 * fixed at construction. The position in that list lasts between calls, and Tab neither uses nor
 * moves it.
 */
#include "ui/entry_help.h"

#include <algorithm>

#include "mapfile/file_name.h"
#include "platform/key_codes.h"
#include "platform/service_error.h"

namespace tessel {

namespace {

std::string upperCased(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::size_t lastPartStart(const std::string& typed) {
    const std::size_t slash = typed.find_last_of("\\/");
    return slash == std::string::npos ? 0 : slash + 1;
}

// The folder that the typed name's folder part names, matched as opening
// matches it; "." for a bare name.
std::string typedFolder(const std::string& typed) {
    const std::string part = typed.substr(0, lastPartStart(typed));
    if (part.empty()) return ".";
    try {
        return resolveNameForOpening(part);
    } catch (const ServiceError&) {
        return ".";  // a name the file system never gets (character 0)
    }
}

}  // namespace

// With "maps\le" typed, Level1.map and LEVEL2.MAP agree on LEVEL, so the result is "maps\LEVEL";
// the folder part keeps its typed case.
std::string completedName(const std::string& typed, const std::vector<FolderEntry>& entries) {
    const std::size_t start = lastPartStart(typed);
    const std::string stem = upperCased(typed.substr(start));
    std::optional<std::string> common;
    bool onlyFolder = false;
    for (const FolderEntry& entry : entries) {
        const std::string name = upperCased(entry.name);
        // An empty stem, as after a final slash, matches every entry.
        if (name.compare(0, stem.size(), stem) != 0) continue;
        if (!common) {
            common = name;
            onlyFolder = entry.folder;
            continue;
        }
        // Given both ends, the comparison stops at the shorter name, so neither is read past its
        // end.
        const auto differ = std::mismatch(common->begin(), common->end(), name.begin(), name.end());
        common->erase(differ.first, common->end());
        onlyFolder = false;
    }
    if (!common) return typed;
    return typed.substr(0, start) + *common + (onlyFolder ? "\\" : "");
}

EntryHelp EntryHelp::forFileNames() { return EntryHelp(true, mapFileNames(".")); }

EntryHelp EntryHelp::forLevelText(const std::string& text) { return EntryHelp(false, {text}); }

std::optional<std::string> EntryHelp::answer(const std::string& key, const std::string& line) {
    if (completes_ && key == "\t") return completedName(line, folderEntries(typedFolder(line)));
    const bool up = key == scanCodeKey(ScanCode::Up);
    if ((!up && key != scanCodeKey(ScanCode::Down)) || steps_.empty()) return std::nullopt;
    const std::size_t last = steps_.size() - 1;
    // The first Up lands on the last step and the first Down on step 0; later presses stop at the
    // ends without wrapping.
    if (!step_)
        step_ = up ? last : 0;
    else
        step_ = up ? (*step_ == 0 ? 0 : *step_ - 1) : std::min(*step_ + 1, last);
    return completes_ ? upperCased(steps_[*step_]) : steps_[*step_];
}

}  // namespace tessel
