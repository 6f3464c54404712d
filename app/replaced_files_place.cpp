/*
 * Hands the level files a folder under the state folder; an empty state path stays empty.
 */
#include "app/replaced_files_place.h"

#include "app/recovery_places.h"

namespace tessel {

void keepReplacedFilesInStateFolder(LevelFiles& files) {
    const std::string state = stateFolder();
    files.setReplacedFilesFolder(state.empty() ? state : state + "/replaced");
}

}  // namespace tessel
