#pragma once
// Which file the level belongs to, and whether it has changes that no file
// holds yet. The level has unsaved changes when it differs from the level as
// its file was last saved or opened, or as "NEW MAP" or start-up left it:
// undoing back to that state leaves no unsaved changes. Each step of the
// level's history keeps the file with the level, so undo and redo bring back
// both (map/level_history.h).
#include <map>
#include <string>

#include "map/level.h"
#include "map/level_history.h"

namespace tessel {

// One editor's files: the file its level belongs to, what each file is known
// to hold, the file a save left, and where replaced files are kept.
class LevelFiles {
public:
    // A fresh editor: the level has no file, no file's contents are known, and
    // the history's steps keep the file from now on. The history keeps this
    // object's address: it outlives the history.
    void start(LevelHistory& history, const Level& level);

    // Start-up and "NEW MAP": the level as it stands is unchanged and has no file.
    void hasNoFile(const Level& level);

    // Opened from or saved to hostName: the level as it stands is what the file holds.
    void openedFrom(const Level& level, const std::string& hostName);
    void savedTo(const Level& level, const std::string& hostName);

    // Opened from a recovery file that an earlier run left: the level as it
    // stands is the unsaved state of originalName (empty: of a level without a
    // file), so it names that file and is unsaved until saved; the save that
    // follows gives the recovery file back through takeFileLeftBySave.
    void recoveredFrom(const std::string& recoveryFile, const std::string& originalName);

    bool hasUnsavedChanges(const Level& level) const;

    // The host name of the level's file; empty when it has none.
    const std::string& fileName() const { return current_.name; }

    // Once per save that gave the level another file: the file it belonged to
    // before, or the recovery file it was opened from (empty when none). Taking
    // it clears it.
    std::string takeFileLeftBySave();

    // "TESSEL", "LEVEL1.MAP - TESSEL", "*LEVEL1.MAP - TESSEL" (unsaved changes).
    std::string windowTitle(const Level& level) const;

    // Where "SAVE MAP" keeps the files it replaces (mapfile/replaced_files.h);
    // empty, the default, keeps nothing.
    void setReplacedFilesFolder(const std::string& folder) { replacedFilesFolder_ = folder; }
    const std::string& replacedFilesFolder() const { return replacedFilesFolder_; }

private:
    // The file the level belongs to: what undo and redo put back with the level.
    struct LevelFile {
        std::string name;           // host name; empty for none
        std::string recoveredFrom;  // the recovery file it was opened from, until saved
        std::string key;            // which file that is (fileKey), fixed when named: the
                                    // web page's editor may change folder afterwards
    };
    static LevelFile fileNamed(const std::string& name, const std::string& recoveredFrom = {});

    LevelFile current_;
    std::string fileLeftBySave_;
    // What each file is known to hold: the level as it was last opened from it or
    // saved to it ("" for no file: as "NEW MAP" or start-up left it). Kept by
    // file, not by step: a save after a step still holds when the step is undone.
    std::map<std::string, Level> knownContents_;
    std::string replacedFilesFolder_;
};

}  // namespace tessel
