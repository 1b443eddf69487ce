// The generator without a window: puzzle number N made by meeting the step search's full
// solutions in its own order, skipping every subtree that holds none.
#pragma once

#include <cstdint>

#include "core/GameState.h"
#include "core/RandomSource.h"

namespace gridon {

struct GeneratedPuzzle {
  // The givens' digits, 0 in every other cell.
  DigitGrid Given{};
  // The only solution of the givens.
  DigitGrid Solution{};
  // Full solutions met, which is the number of givens.
  std::int32_t SolutionsMet = 0;
  // Digits placed in a cell on the way, forced ones included: the size of the walk.
  std::int64_t Nodes = 0;
};

// Puzzle n, exactly the givens and solution the step search leaves on the board for n.
GeneratedPuzzle GeneratePuzzle(std::int32_t n);

// The same, drawing from `random` (restarted on the puzzle's seed) and leaving it where the
// step search leaves it.
GeneratedPuzzle GeneratePuzzle(std::int32_t n, RandomSource& random);

}  // namespace gridon
