// The page's backend may use its own folder.
#include <backends/web/web_keys.h>
