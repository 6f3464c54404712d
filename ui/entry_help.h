#pragma once
// Help in the text entry dialog. In the file dialogs Tab completes the typed
// name from the names in its folder (matched ignoring case, as opening
// matches them; as far as all the matches agree, as a shell completes), and
// Up and Down step through the folder's map files. In the level text
// dialogs Up (or Down) brings the current text into the edit line, which
// still starts empty.
#include <optional>
#include <string>
#include <vector>

#include "mapfile/folder_listing.h"

namespace tessel {

// The typed name (its last part, after any "\" or "/") completed from the
// entries: the longest start, ignoring case, that every entry it starts
// agrees on, upper-cased as typed text is; a folder that is the only match
// gets its "\". The typed name itself when nothing matches.
std::string completedName(const std::string& typed, const std::vector<FolderEntry>& entries);

class EntryHelp {
public:
    // For OPEN MAP and SAVE MAP: completion in the folder the typed name
    // names (the working folder for a bare name), steps through the working
    // folder's map files.
    static EntryHelp forFileNames();
    // For FIRST TEXT and SECOND TEXT.
    static EntryHelp forLevelText(const std::string& text);

    // The edit line's new text when the key is one of the help's keys (Tab,
    // Up, Down), nothing for every other key.
    std::optional<std::string> answer(const std::string& key, const std::string& line);

private:
    EntryHelp(bool completes, std::vector<std::string> steps) : completes_(completes), steps_(std::move(steps)) {}

    bool completes_;
    std::vector<std::string> steps_;
    std::optional<std::size_t> step_;  // none: the line has not been stepped to
};

}  // namespace tessel
