// The ladder: the techniques tried in order, easiest first.
#pragma once

#include "solver/Levels.h"
#include "solver/Step.h"

namespace gridon {

// Fills `step` with the easiest step the board allows, trying techniques up to `highest`, and
// returns true; false when none applies.
bool FindEasiestStep(const SolverGrid& grid, Step& step, Level highest = Level::Fiendish);

// Places singles as long as the board shows one, each the single the ladder would take next,
// without handing out steps: the grader's fast path, which scores as the whole path does. Adds
// each placement's weight to `score` and raises `hardest` to the hardest single used. Returns
// the number of digits placed.
int PlaceSinglesInBulk(SolverGrid& grid, int& score, Technique& hardest);

}  // namespace gridon
