// A platform file that reaches up into the editor: the layer check must refuse it.
#include "app/editor.h"
