// Benchmarks of headless generation: puzzles per second and digits placed per puzzle on one
// thread, and through ordered batch generation with several.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "generator/OrderedGeneration.h"
#include "generator/SolutionEnumeration.h"

namespace gridon {
namespace {

// Puzzles range(0) to range(1) one after another on one thread.
void BM_GeneratePuzzles(benchmark::State& bench) {
  const auto from = static_cast<std::int32_t>(bench.range(0));
  const auto to = static_cast<std::int32_t>(bench.range(1));
  std::int64_t nodes = 0;
  std::int64_t puzzles = 0;
  for (auto _ : bench) {
    for (std::int32_t n = from; n <= to; ++n) {
      const GeneratedPuzzle puzzle = GeneratePuzzle(n);
      benchmark::DoNotOptimize(puzzle.Given);
      nodes += puzzle.Nodes;
      ++puzzles;
    }
  }
  bench.counters["nodes/puzzle"] = static_cast<double>(nodes) / static_cast<double>(puzzles);
  bench.counters["puzzles/s"] =
      benchmark::Counter(static_cast<double>(puzzles), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GeneratePuzzles)
    ->Args({1, 1000})
    ->Args({1, 10000})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// Puzzles range(0) to range(1) through ordered generation with range(2) worker threads, as
// gridon-generate runs them (lines handed over in order, not written anywhere).
void BM_GenerateInOrder(benchmark::State& bench) {
  const PuzzleRange range{static_cast<std::int32_t>(bench.range(0)),
                          static_cast<std::int32_t>(bench.range(1))};
  const int jobs = static_cast<int>(bench.range(2));
  const std::atomic<bool> stop{false};
  std::int64_t puzzles = 0;
  for (auto _ : bench) {
    puzzles += GenerateInOrder(range, jobs, stop, [](std::int32_t, const std::string& line) {
      benchmark::DoNotOptimize(line.data());
      return true;
    });
  }
  bench.counters["puzzles/s"] =
      benchmark::Counter(static_cast<double>(puzzles), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GenerateInOrder)
    ->Args({1, 10000, 1})
    ->Args({1, 10000, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace gridon
