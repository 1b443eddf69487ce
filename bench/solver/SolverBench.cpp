// Benchmarks of the solver.
#include <benchmark/benchmark.h>
