// Grading the library's groups of givens as they are first asked for.
#include "player/LibraryLevels.h"

#include <cstddef>

#include "solver/Grading.h"

namespace gridon {
namespace {

// Only levels 1 to kLevelCount have a table of their own. Any other value, such as 0, reads the
// empty ungraded_ table.
bool IsGradedLevel(Level level) {
  return static_cast<int>(level) >= 1 && static_cast<int>(level) <= kLevelCount;
}

// Level 1 maps to byLevel_[0].
std::size_t Slot(Level level) { return static_cast<std::size_t>(level) - 1; }

}  // namespace

// The group of `clues` is graded first, so the returned table already holds that group's puzzles
// of this level.
const ClueIndexTable& LibraryLevels::IndexOf(Level level, int clues) {
  GradeGroup(clues);
  return IsGradedLevel(level) ? byLevel_[Slot(level)] : ungraded_;
}

std::vector<int> LibraryLevels::GivensWith(Level level, int fewest, int most) {
  std::vector<int> givens;
  for (int clues = fewest; clues <= most; ++clues) {
    // Entry (clues, 0) holds how many puzzles the row lists, as GradeGroup reads it. A count of
    // zero leaves that number of givens out.
    if (IndexOf(level, clues)(clues, 0) > 0) givens.push_back(clues);
  }
  return givens;
}

// Clue counts outside the index are ignored. The group is marked graded before its loop, so each
// group is graded at most once. Row entries 1 to count are puzzle numbers, and any below 1 or past
// the end of puzzles_ are skipped.
void LibraryLevels::GradeGroup(int clues) {
  if (clues < ClueIndexTable::kMinClues || clues > ClueIndexTable::kMaxClues) return;
  bool& graded = graded_[static_cast<std::size_t>(clues - ClueIndexTable::kMinClues)];
  if (graded) return;
  graded = true;
  const int count = clueIndex_(clues, 0);
  for (int k = 1; k <= count; ++k) {
    const std::int32_t number = clueIndex_(clues, k);
    if (number < 1 || static_cast<std::size_t>(number) >= puzzles_.size()) continue;
    const Level level = GradePuzzleLine(puzzles_[static_cast<std::size_t>(number)]).Level;
    if (IsGradedLevel(level)) byLevel_[Slot(level)].Add(clues, number);
  }
}

std::string NoPuzzleOfLevelText(Level level, int clues, const std::vector<int>& givensWithLevel) {
  const std::string name(LevelName(level));
  std::string text = "No " + name + " puzzle has " + std::to_string(clues) + " clues.";
  if (givensWithLevel.empty()) return text + " No puzzle of the library is " + name + ".";
  text += " " + name + " puzzles have ";
  for (std::size_t i = 0; i < givensWithLevel.size(); ++i) {
    // For {26, 27, 30}, i = 1 adds ", " and i = 2 adds " or ", giving "26, 27 or 30".
    if (i > 0) text += i + 1 == givensWithLevel.size() ? " or " : ", ";
    text += std::to_string(givensWithLevel[i]);
  }
  return text + " clues.";
}

}  // namespace gridon
