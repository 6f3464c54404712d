// The product reaching into a program, from a header.
#include <programs/make_levels/level_art.h>
