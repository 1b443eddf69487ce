// The levels of the loaded library's puzzles, graded a group of givens at a time when first
// needed, and the clue-count index cut down to one level for the deal to pick from.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ClueIndexTable.h"
#include "core/PuzzleLines.h"
#include "solver/Levels.h"

namespace gridon {

// Nothing is graded until a level is asked for, so start-up never waits for grading. The first
// question about a number of givens grades that group of the index (at most a few thousand
// puzzles); every later one reads what was kept: one byte a puzzle and its number once.
class LibraryLevels {
 public:
  // Both tables must outlive this and stay as they are: the library as start-up left it.
  LibraryLevels(const PuzzleLines& puzzles, const ClueIndexTable& clueIndex)
      : puzzles_(puzzles), clueIndex_(clueIndex) {}

  // The puzzles of `level` under every number of givens graded so far, `clues` among them, in
  // the order of the full index: the deal picks from it exactly as it picks from the full one.
  const ClueIndexTable& IndexOf(Level level, int clues);
  // The numbers of givens from `fewest` to `most` that hold a puzzle of `level`, rising.
  std::vector<int> GivensWith(Level level, int fewest, int most);

 private:
  void GradeGroup(int clues);

  static constexpr int kGroups = ClueIndexTable::kMaxClues - ClueIndexTable::kMinClues + 1;

  const PuzzleLines& puzzles_;
  const ClueIndexTable& clueIndex_;
  std::array<bool, kGroups> graded_{};
  // Index Level - 1.
  std::array<ClueIndexTable, kLevelCount> byLevel_{};
  // What a level that is no level finds: nothing.
  const ClueIndexTable ungraded_{};
};

// "No Hard puzzle has 36 clues. Hard puzzles have 26, 27 or 30 clues." `givensWithLevel`
// lists the numbers of givens that do have one, rising; it may be empty.
std::string NoPuzzleOfLevelText(Level level, int clues, const std::vector<int>& givensWithLevel);

}  // namespace gridon
