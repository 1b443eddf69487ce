// Benchmarks of grading the loaded library for a deal by level: the first deal's wait (one
// group of givens) and the whole library (the message naming the groups that hold a level).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/GameState.h"
#include "library/LibraryFixture.h"
#include "player/LibraryLevels.h"

namespace gridon {
namespace {

// The shipped library as start-up leaves it: its lines and their clue-count index.
struct ShippedLibrary {
  PuzzleLines Puzzles = PuzzleLines(kLibrarySize + 1);
  ClueIndexTable ClueIndex;
  bool Read = false;

  ShippedLibrary() {
    const std::string text =
        testing::ReadBytes(std::filesystem::path(GRIDON_SOURCE_DIR) / "data" / "Puzzles.all");
    std::size_t start = 0;
    for (int n = 1; n <= kLibrarySize && start < text.size(); ++n) {
      const std::size_t end = text.find('\n', start);
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      Puzzles[static_cast<std::size_t>(n)] = line;
      int givens = 0;
      for (char c : line) givens += c >= 'A' ? 1 : 0;
      ClueIndex.Add(givens, n);
      Read = n == kLibrarySize;
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
};

const ShippedLibrary& Shipped() {
  static const ShippedLibrary library;
  return library;
}

// The wait of the first deal by level with 36 givens, the start-up default (and the largest
// of the groups the Difficulty menu deals from when it is the largest).
void BM_FirstDealByLevel(benchmark::State& run) {
  const ShippedLibrary& library = Shipped();
  if (!library.Read) run.SkipWithError("data/Puzzles.all is not a library of 10000 lines");
  const int clues = static_cast<int>(run.range(0));
  for (auto _ : run) {
    LibraryLevels levels(library.Puzzles, library.ClueIndex);
    benchmark::DoNotOptimize(levels.IndexOf(Level::Moderate, clues)(clues, 0));
  }
  run.counters["puzzles"] = library.ClueIndex(clues, 0);
}
BENCHMARK(BM_FirstDealByLevel)->Arg(25)->Arg(31)->Arg(36)->Unit(benchmark::kMillisecond);

// The message when no puzzle has the level: every group of the Difficulty menu graded.
void BM_GivensWithLevel(benchmark::State& run) {
  const ShippedLibrary& library = Shipped();
  for (auto _ : run) {
    LibraryLevels levels(library.Puzzles, library.ClueIndex);
    benchmark::DoNotOptimize(levels.GivensWith(Level::Trial, 25, 36));
  }
}
BENCHMARK(BM_GivensWithLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridon
