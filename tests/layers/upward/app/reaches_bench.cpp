// The product reaching into the benchmarks.
#include "bench/bench_setup.h"
