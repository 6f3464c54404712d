// A ui file that reaches a backend.
#include "backends/web/web_keys.h"
