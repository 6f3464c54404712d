// The page's backend reaching the window's backend.
#include "backends/sdl/sdl_backend.h"
