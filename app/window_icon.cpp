#include "app/window_icon.h"

#include "platform/backend.h"
#include "sheet/app_icon.h"

namespace tessel {

void showWindowIcon() { backend().setIcon(iconPixels(AppIconPicture, WindowIconSize), WindowIconSize); }

}  // namespace tessel
