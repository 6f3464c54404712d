// The product reaching into a program through an angled include.
#include <programs/png/png_writer.h>
