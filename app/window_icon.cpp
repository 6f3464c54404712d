/*
 * Makes the square icon from the image banks and gives it to the backend.
 */
#include "app/window_icon.h"

#include "platform/backend.h"
#include "sheet/app_icon.h"

namespace tessel {

void showWindowIcon(const ImageBanks& banks) {
    backend().setIcon(iconPixels(banks, AppIconPicture, WindowIconSize), WindowIconSize);
}

}  // namespace tessel
