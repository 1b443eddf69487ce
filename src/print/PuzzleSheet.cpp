// Dealing a puzzle sheet from the sheet's own random source.
#include "print/PuzzleSheet.h"

#include "deal/DealDraws.h"
#include "solver/Grading.h"

namespace gridon {

std::optional<std::vector<DealtPuzzle>> DealPuzzleSheet(const PuzzleLines& puzzles,
                                                        const ClueIndexTable& clueIndex, int clues,
                                                        int count, RandomSource& random,
                                                        const Clock& clock) {
  random.SeedFromClock(clock.SecondsSinceMidnight());
  RandomSourceDraws draws(random);
  std::vector<DealtPuzzle> sheet;
  sheet.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int k = 0; k < count; ++k) {
    auto dealt = DealPuzzle(puzzles, clueIndex, clues, draws, clock);
    if (!dealt) return std::nullopt;
    sheet.push_back(*dealt);
  }
  return sheet;
}

std::vector<std::string> SheetLevelNames(const std::vector<DealtPuzzle>& sheet) {
  std::vector<std::string> names;
  names.reserve(sheet.size());
  for (const DealtPuzzle& puzzle : sheet) {
    names.emplace_back(LevelName(GradePuzzle(puzzle.Given, puzzle.Solution).Level));
  }
  return names;
}

}  // namespace gridon
