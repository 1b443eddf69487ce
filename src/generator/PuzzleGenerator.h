// The puzzle generator: puzzle number N with exactly one solution, a pure function of N.
#pragma once

#include <cstdint>

#include "core/GameState.h"
#include "core/GameWindow.h"
#include "core/RandomSource.h"

namespace gridon {

// Leaves puzzle n on the board: its givens in state.Given, its solution in state.Entry. Returns
// early, with an unfinished board, when QuitFlag is set during one of its yields.
void GeneratePuzzle(GameState& state, GameWindow& window, RandomSource& random, std::int32_t n);

// What one generation did, for tests and benchmarks.
struct GenerationCounts {
  // Search steps taken, the step that saw QuitFlag included.
  std::int64_t Steps = 0;
  // Full solutions the search met; after a normal return this is the number of givens.
  std::int32_t SolutionsMet = 0;
  // False when the call returned early because QuitFlag was set.
  bool Finished = false;
};

// GeneratePuzzle, reporting what the search did; the board, the draws and the window calls are
// exactly those of GeneratePuzzle.
GenerationCounts GeneratePuzzleCounted(GameState& state, GameWindow& window, RandomSource& random,
                                       std::int32_t n);

}  // namespace gridon
