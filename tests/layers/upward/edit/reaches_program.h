// The product reaching into a program.
#include <cli/render/render_options.h>
