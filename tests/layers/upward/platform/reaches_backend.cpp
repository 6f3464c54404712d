// The platform reaching one of the backends built on it.
#include "backends/sdl/sdl_backend.h"
