// A map file may use the platform: built as the probes are, it compiles.
#include "platform/backend.h"
