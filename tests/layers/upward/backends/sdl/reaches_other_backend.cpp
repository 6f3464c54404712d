// A backend that includes another backend.
#include "backends/headless/headless_backend.h"
