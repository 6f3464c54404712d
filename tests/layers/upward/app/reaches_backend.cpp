// The app layer reaching a backend: only a backend's main() starts the editor on one.
#include "backends/sdl/sdl_backend.h"
