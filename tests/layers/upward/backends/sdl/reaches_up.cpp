// A backend (not its main) reaching above the platform it builds on.
#include "map/level.h"
