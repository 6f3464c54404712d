#include "sheet/sheet_loading.h"

#include "platform/pcx_reader.h"
#include "platform/screen.h"
#include "sheet/image_banks.h"

namespace tessel {

void loadSheetAndBanks(const std::string& path) {
    clearClip();
    readPicture(path);
    captureImageBanks();
    clearClip();
}

}  // namespace tessel
