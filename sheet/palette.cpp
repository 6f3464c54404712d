#include "sheet/palette.h"

#include "platform/screen.h"

namespace tessel {

void setEditorPalette() {
    setPalette(13, 8);
    setPalette(15, 8);
    setPalette(6, 2);
    setPalette(9, 8);
    setPalette(0, 2);
    setPalette(3, 0);
    setPalette(11, 2);
}

}  // namespace tessel
