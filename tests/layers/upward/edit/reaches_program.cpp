// The product reaching into a program.
#include "programs/make_levels/level_art.h"
