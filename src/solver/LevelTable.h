// How many puzzles of each number of givens fall on each level: the table gridon-generate
// --grade ends with.
#pragma once

#include <array>
#include <string>

#include "solver/Levels.h"

namespace gridon {

class LevelTable {
 public:
  // Counts a puzzle with `givens` (0..81) givens on `level`.
  void Add(int givens, Level level);
  // A row per number of givens that has puzzles, a column per level, totals last:
  //   givens      Easy  Moderate      Hard  Fiendish     Trial     total
  //       25      1234         5         6         7         0      1252
  std::string Text() const;

 private:
  // [givens][level], Level::Ungraded at 0 and never shown.
  std::array<std::array<int, kLevelCount + 1>, 82> counts_{};
};

}  // namespace gridon
