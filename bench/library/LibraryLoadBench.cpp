// The library step of start-up, LoadPuzzles then the clue-count index, on a 10000-line library:
// from "Puzzles.dat" alone, and with the rebuild from "Puzzles.all" first; and the uniqueness
// check of the rebuild over the whole shipped library.
#include <benchmark/benchmark.h>

#include "library/LibraryFixture.h"
#include "library/LibraryLoader.h"
#include "library/SolutionCount.h"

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

// CountSolutions over every line of data/Puzzles.all, as the rebuild checks them.
void BM_UniquenessOfShippedLibrary(benchmark::State& run) {
  const std::string bytes =
      testing::ReadBytes(std::filesystem::path(GRIDON_SOURCE_DIR) / "data" / "Puzzles.all");
  constexpr std::size_t kLineBytes = 83;
  if (bytes.size() != kLibrarySize * kLineBytes) {
    run.SkipWithError("data/Puzzles.all is not a library of 10000 lines");
    return;
  }
  for (auto _ : run) {
    int unique = 0;
    for (std::size_t at = 0; at < bytes.size(); at += kLineBytes) {
      unique += CountSolutions(std::string_view(bytes).substr(at, 81)) == 1 ? 1 : 0;
    }
    if (unique != kLibrarySize) run.SkipWithError("a shipped puzzle is not unique");
    benchmark::DoNotOptimize(unique);
  }
}

BENCHMARK(BM_LoadScrambledFileAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildFromPlainFileThenLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UniquenessOfShippedLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridon
