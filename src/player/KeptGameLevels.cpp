// The kept games' levels, graded once each.
#include "player/KeptGameLevels.h"

#include <algorithm>

#include "solver/Grading.h"

namespace gridon {

// Looked up by the givens alone. Once kMostRemembered are held, the earliest graded entry is
// dropped before a new one is added; finding an entry does not move it.
Level KeptGameLevels::Of(const GameSnapshot& game) {
  const auto known = std::find_if(graded_.begin(), graded_.end(),
                                  [&game](const auto& entry) { return entry.first == game.Given; });
  if (known != graded_.end()) return known->second;
  if (graded_.size() == kMostRemembered) graded_.erase(graded_.begin());
  graded_.emplace_back(game.Given, GradePuzzle(game.Given, game.Solution).Level);
  return graded_.back().second;
}

}  // namespace gridon
