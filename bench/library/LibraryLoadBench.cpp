// The library step of start-up, LoadPuzzles then the clue-count index, on a 10000-line library:
// from "Puzzles.dat" alone, and with the rebuild from "Puzzles.all" first.
#include <benchmark/benchmark.h>

#include "library/LibraryFixture.h"
#include "library/LibraryLoader.h"

namespace gridon {
namespace {

void LoadAndIndex(benchmark::State& run, bool withPlainFile) {
  testing::TempFolder folder;
  const auto puzzles = testing::FixtureLibrary();
  testing::WriteBytes(folder / "Puzzles.dat", testing::ScrambledText(puzzles));
  if (withPlainFile) testing::WriteBytes(folder / "Puzzles.all", testing::PlainText(puzzles));
  GameState state;
  RandomSource random;
  for (auto _ : run) {
    const auto fault = LoadPuzzles(state, random, folder.Path());
    const bool indexed = BuildClueIndex(state);
    if (fault || !indexed) {
      run.SkipWithError(fault ? fault->c_str() : "index build stopped");
      break;
    }
    benchmark::DoNotOptimize(state.ClueIndex(30, 0));
  }
}

void BM_LoadScrambledFileAlone(benchmark::State& run) { LoadAndIndex(run, false); }
void BM_RebuildFromPlainFileThenLoad(benchmark::State& run) { LoadAndIndex(run, true); }

BENCHMARK(BM_LoadScrambledFileAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildFromPlainFileThenLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridon
