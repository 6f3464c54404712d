// A map file that reaches a backend through an angled include.
#include <platform/sdl/sdl_backend.h>
