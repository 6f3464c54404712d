// The headless machine reaching the window's backend.
#include "backends/sdl/sdl_keys.h"
