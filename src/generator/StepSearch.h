// The generator in the window: puzzle number N made on the board by the step search, one step
// at a time, showing the board and letting events run at every 100,000th step.
#pragma once

#include <cstdint>

#include "core/BoardDrawing.h"
#include "core/GameHost.h"
#include "core/GameState.h"
#include "core/RandomSource.h"

namespace gridon {

// What one generation did, for tests.
struct GenerationCounts {
  // Search steps taken, the step that saw QuitFlag included.
  std::int64_t Steps = 0;
  // Full solutions the search met; after a normal return this is the number of givens.
  std::int32_t SolutionsMet = 0;
  // False when the call returned early because QuitFlag was set.
  bool Finished = false;
};

// Leaves puzzle n on the board: its givens in state.Given, its solution in state.Entry. Returns
// early, with an unfinished board, when QuitFlag is set during one of its yields.
GenerationCounts GeneratePuzzle(GameState& state, BoardDrawing& board, GameHost& host,
                                RandomSource& random, std::int32_t n);

}  // namespace gridon
