// The path the grader takes through a puzzle: the easiest step each time, a trial where none
// applies.
#pragma once

#include <functional>

#include "solver/Grading.h"
#include "solver/Step.h"

namespace gridon {

// Called with the board as it stands and the step about to be applied to it.
using StepWatcher = std::function<void(const SolverGrid& grid, const Step& step)>;

// Solves `grid` (the givens' board; `solution` its one solution) step by step and grades the
// path. Without a watcher, runs of singles are placed in bulk, which grades the same and runs
// faster; with one, every step, each single included, is shown to the watcher.
Grade WalkSolvingPath(SolverGrid grid, const DigitGrid& solution,
                      const StepWatcher* watcher = nullptr);

// The trial step where nothing else applies: a digit that singles refute (FindTrial); failing
// that, the solution's digit placed in an open cell with the fewest candidates. False when
// neither can be had: no open cell, or a solution without a digit the cell still holds.
bool MakeTrialStep(const SolverGrid& grid, const DigitGrid& solution, Step& step);

}  // namespace gridon
