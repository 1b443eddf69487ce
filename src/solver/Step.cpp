// Applying a step to the board.
#include "solver/Step.h"

namespace gridon {

void ApplyStep(SolverGrid& grid, const Step& step) {
  for (const CellDigit& p : step.Placements) {
    if (grid.IsOpen(p.Cell)) grid.Place(p.Cell, p.Digit);
  }
  for (const CellDigit& e : step.Eliminations) grid.Eliminate(e.Cell, e.Digit);
}

}  // namespace gridon
