// The tuned step-exact generator: the step search's every step, board, draw and window call,
// taken several steps at a time.
#pragma once

#include <cstdint>

#include "core/GameState.h"
#include "core/GameWindow.h"
#include "core/RandomSource.h"
#include "generator/StepSearch.h"

namespace gridon {

// Exactly what GeneratePuzzle of the step search does, faster.
GenerationCounts GeneratePuzzleTuned(GameState& state, GameWindow& window, RandomSource& random,
                                     std::int32_t n);

}  // namespace gridon
