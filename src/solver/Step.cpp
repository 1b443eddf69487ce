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
  for (int t = 0; t < 81; ++t) {
    if (!grid.Has(t, d)) continue;
    bool seesAll = true;
    for (const int c : cells) seesAll = seesAll && Sees(t, c);
    if (seesAll) out.push_back({static_cast<std::int8_t>(t), static_cast<std::int8_t>(d)});
  }
}

}  // namespace gridon
