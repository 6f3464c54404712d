// A backend may use its own folder and the platform.
#include "backends/sdl/sdl_keys.h"
