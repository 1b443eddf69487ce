// The ladder: the techniques tried in order, easiest first.
#pragma once

#include "solver/Levels.h"
#include "solver/Step.h"

namespace gridon {

// Fills `step` with the easiest step the board allows, trying techniques up to `highest`, and
// returns true; false when none applies.
bool FindEasiestStep(const SolverGrid& grid, Step& step, Level highest = Level::Fiendish);

// Places every single the board shows, and the singles those leave, without recording steps:
// the grader's fast path. Adds each placement's weight to `score` and raises `hardest` to the
// hardest single used. Returns the number of digits placed.
int PlaceSinglesInBulk(SolverGrid& grid, int& score, Technique& hardest);

}  // namespace gridon
