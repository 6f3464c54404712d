// A backend that includes another backend through an angled include.
#include <backends/web/web_keys.h>
