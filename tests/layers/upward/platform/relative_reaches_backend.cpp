// A backend's header by a relative path: only the layer check sees it.
#include "../backends/sdl/sdl_backend.h"
