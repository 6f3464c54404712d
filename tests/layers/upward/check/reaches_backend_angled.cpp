// The checker reaching a backend through an angled include.
#include <backends/web/web_layout.h>
