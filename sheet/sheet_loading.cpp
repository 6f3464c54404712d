/*
 * The order matters: the sheet must be on the page before the banks are cut from it.
 */
#include "sheet/sheet_loading.h"

#include "platform/pcx_reader.h"
#include "platform/screen.h"
#include "sheet/image_banks.h"

namespace tessel {

void loadSheetAndBanks(const std::string& path, ImageBanks& banks) {
    clearClip();
    readPicture(path);
    captureImageBanks(banks);
    clearClip();
}

}  // namespace tessel
