// A map file that reaches a backend directly.
#include "platform/headless/headless_backend.h"
