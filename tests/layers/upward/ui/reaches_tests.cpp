// The product reaching into the tests.
#include "tests/support/headless_fixture.h"
