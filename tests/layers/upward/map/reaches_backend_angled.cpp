// A map file that reaches a backend through an angled include.
#include <backends/sdl/sdl_backend.h>
