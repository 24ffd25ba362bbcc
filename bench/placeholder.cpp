/*
 * Times an empty loop, so the figure is the loop's own overhead.
 */
#include <benchmark/benchmark.h>
static void Nop(benchmark::State& s){for(auto _:s){}} BENCHMARK(Nop);
