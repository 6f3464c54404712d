// A backend that includes another backend.
#include "platform/headless/headless_backend.h"
