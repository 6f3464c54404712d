// A map file that reaches a backend directly.
#include "backends/headless/headless_backend.h"
