// The levels of the kept games, graded once each: the File menu names its games by level after
// every handler, and grading a hard puzzle takes milliseconds.
#pragma once

#include <utility>
#include <vector>

#include "core/GameState.h"
#include "player/GameSnapshot.h"
#include "solver/Levels.h"

namespace gridon {

class KeptGameLevels {
 public:
  // The level of `game`'s puzzle, graded the first time it is asked for.
  Level Of(const GameSnapshot& game);

 private:
  // A few more than the kept games: the oldest go first.
  static constexpr std::size_t kMostRemembered = 16;
  std::vector<std::pair<DigitGrid, Level>> graded_;
};

}  // namespace gridon
