#include "app/replaced_files_place.h"

#include "app/recovery_places.h"
#include "mapfile/replaced_files.h"

namespace tessel {

void keepReplacedFilesInStateFolder() {
    const std::string state = stateFolder();
    setReplacedFilesFolder(state.empty() ? state : state + "/replaced");
}

}  // namespace tessel
