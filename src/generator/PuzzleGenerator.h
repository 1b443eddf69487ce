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

}  // namespace gridon
