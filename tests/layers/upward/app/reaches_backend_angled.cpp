// The app layer reaching a backend through an angled include.
#include <backends/headless/headless_backend.h>
