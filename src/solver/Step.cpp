// Applying a step to the board.
#include "solver/Step.h"

namespace gridon {

void ApplyStep(SolverGrid& grid, const Step& step) {
  for (const Candidate& p : step.Placements) {
    if (grid.IsOpen(p.Cell)) grid.Place(p.Cell, p.Digit);
  }
  for (const Candidate& e : step.Eliminations) grid.Eliminate(e.Cell, e.Digit);
}

void AddSeenByAll(const SolverGrid& grid, std::initializer_list<int> cells, int d,
                  std::vector<Candidate>& out) {
  // A cell that sees all of them is among the peers of the first.
  for (const std::int8_t t : PeersOf(*cells.begin())) {
    if (!grid.Has(t, d)) continue;
    bool seesAll = true;
    for (const int c : cells) seesAll = seesAll && Sees(t, c);
    if (seesAll) out.push_back({t, static_cast<std::int8_t>(d)});
  }
}

}  // namespace gridon
