// Dealing a puzzle sheet from the sheet's own random source.
#include "print/PuzzleSheet.h"

#include <algorithm>
#include <thread>

#include "deal/DealDraws.h"
#include "solver/Grading.h"
#include "solver/SolverGrid.h"
#include "supply/SupplyBatch.h"

namespace gridon {

std::optional<std::vector<DealtPuzzle>> DealPuzzleSheet(const PuzzleLines& puzzles,
                                                        const ClueIndexTable& clueIndex, int clues,
                                                        int count, RandomSource& random,
                                                        const Clock& clock) {
  // The sheet's source is seeded here on every call, before any draw, so its draws start from the
  // clock's second.
  random.SeedFromClock(clock.SecondsSinceMidnight());
  RandomSourceDraws draws(random);
  std::vector<DealtPuzzle> sheet;
  // A zero or negative count skips the loop and returns an empty sheet, not none.
  sheet.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int k = 0; k < count; ++k) {
    auto dealt = DealPuzzle(puzzles, clueIndex, clues, draws, clock);
    // One failed deal drops the whole sheet; part of a sheet is never returned.
    if (!dealt) return std::nullopt;
    sheet.push_back(*dealt);
  }
  return sheet;
}

std::optional<std::vector<DealtPuzzle>> MakePuzzleSheet(Level level, int clues, int count,
                                                        RandomSource& random, const Clock& clock) {
  random.SeedFromClock(clock.SecondsSinceMidnight());
  // Three draws, shifted and combined with XOR, form the one 64-bit seed the batch is made from.
  const std::uint64_t seed = (static_cast<std::uint64_t>(random.DrawBits()) << 40) ^
                             (static_cast<std::uint64_t>(random.DrawBits()) << 16) ^
                             random.DrawBits();
  PuzzleOrder order;
  order.Level = level;
  order.Clues = clues;
  std::vector<DealtPuzzle> sheet;
  // hardware_concurrency may report 0; at least one job always runs.
  const int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const BatchOutcome outcome =
      MakeBatch(order, count, seed, jobs, {}, [&](int, const MadePuzzle& puzzle) {
        // Puzzles are kept in the order the callback delivers them; its index argument is not
        // used.
        sheet.push_back({GivensOfLine(puzzle.Line), SolutionOfLine(puzzle.Line), 0});
      });
  // A batch that made fewer puzzles than asked gives none.
  if (outcome.Made != count) return std::nullopt;
  return sheet;
}

std::vector<std::string> SheetLevelNames(const std::vector<DealtPuzzle>& sheet) {
  std::vector<std::string> names;
  names.reserve(sheet.size());
  for (const DealtPuzzle& puzzle : sheet) {
    // Grades each puzzle from its givens and solution. The names stay in sheet order, so entry k
    // names "Puzzle k+1" on the printed page.
    names.emplace_back(LevelName(GradePuzzle(puzzle.Given, puzzle.Solution).Level));
  }
  return names;
}

}  // namespace gridon
