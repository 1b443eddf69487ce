// The work behind File > "Print Puzzle Sheet..." at its largest, 60 puzzles: the deals and the
// layout, which run in the window's handler, and the whole sheet written as a PDF file.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <sstream>

#include "library/LibraryFixture.h"
#include "library/PuzzleLine.h"
#include "print/PrintLayout.h"
#include "print/PuzzleSheet.h"
#include "print/SheetPdf.h"
#include "support/FixedClock.h"

namespace gridon {
namespace {

void BM_DealAndLayOutSheetOf60(benchmark::State& run) {
  GameState library;
  library.Puzzles = testing::FixtureLibrary();
  for (int n = 1; n <= kLibrarySize; ++n) {
    library.ClueIndex.Add(ClueCount(library.Puzzles[static_cast<std::size_t>(n)]), n);
  }
  const testing::FixedClock clock;
  RandomSource random;
  for (auto _ : run) {
    const auto sheet =
        DealPuzzleSheet(library.Puzzles, library.ClueIndex, 30, kMostSheetPuzzles, random, clock);
    const auto pages = LayOutPuzzleSheet(*sheet, 30, kLargeSheetPage, {595.28, 841.89});
    benchmark::DoNotOptimize(pages.back().Texts.size());
  }
}

// Loading the library, dealing, laying out and writing: what `gridon --print-sheet` does.
void BM_WriteSheetOf60AsPdf(benchmark::State& run) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "print_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  testing::TempFolder folder;
  testing::WriteBytes(folder / "Puzzles.dat", testing::ScrambledText(testing::FixtureLibrary()));
  const testing::FixedClock clock;
  for (auto _ : run) {
    std::ostringstream errors;
    if (WritePuzzleSheetPdf({folder / "sheet.pdf", 30, kMostSheetPuzzles, kLargeSheetPage},
                            folder.Path(), clock, errors) != 0) {
      run.SkipWithError(errors.str().c_str());
      break;
    }
  }
}

BENCHMARK(BM_DealAndLayOutSheetOf60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteSheetOf60AsPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridon
