// The techniques of the ladder. Each looks at the board and, when it applies, fills `step` with
// what it found and what that places or takes out, and returns true; otherwise it returns false
// and the step is left unspecified. None changes the board.
#pragma once

#include "solver/Step.h"

namespace gridon {

// Level 1: singles.
bool FindFullHouse(const SolverGrid& grid, Step& step);
bool FindHiddenSingle(const SolverGrid& grid, Step& step);
bool FindNakedSingle(const SolverGrid& grid, Step& step);

// Level 2: locked candidates and small subsets.
bool FindPointingCandidates(const SolverGrid& grid, Step& step);
bool FindClaimingCandidates(const SolverGrid& grid, Step& step);
// Naked subsets: `size` cells of a house that hold only `size` digits between them.
bool FindNakedSubset(const SolverGrid& grid, int size, Step& step);
// Hidden subsets: `size` digits of a house that can go only in `size` of its cells.
bool FindHiddenSubset(const SolverGrid& grid, int size, Step& step);

// Level 3.
// Fish of `size` 2 (X-Wing), 3 (Swordfish) or 4 (Jellyfish).
bool FindFish(const SolverGrid& grid, int size, Step& step);
bool FindSkyscraper(const SolverGrid& grid, Step& step);
bool FindTwoStringKite(const SolverGrid& grid, Step& step);
bool FindXYWing(const SolverGrid& grid, Step& step);
bool FindXYZWing(const SolverGrid& grid, Step& step);
bool FindUniqueRectangle(const SolverGrid& grid, Step& step);
bool FindSimpleColouring(const SolverGrid& grid, Step& step);

// Level 4: chains, their length bounded.
bool FindXChain(const SolverGrid& grid, Step& step);
bool FindXYChain(const SolverGrid& grid, Step& step);
bool FindAlternatingChain(const SolverGrid& grid, Step& step);

// Beyond the ladder: a digit assumed in a cell that singles lead to a contradiction, as a forcing
// chain. It comes out of the cell, or the cell's other candidate is placed when it has two.
bool FindTrial(const SolverGrid& grid, Step& step);

}  // namespace gridon
