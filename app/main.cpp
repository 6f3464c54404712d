// TESSEL, the level editor: the real window on SDL2.
#include "app/editor.h"
#include "platform/sdl/sdl_backend.h"

int main() {
    tessel::installBackend(tessel::makeSdlBackend());
    return tessel::runEditor();
}
