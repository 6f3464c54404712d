// Another backend's header by a relative path: only the layer check sees it.
#include "../headless/headless_backend.h"
