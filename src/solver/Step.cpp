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

void NoteLinkHouses(const SolverGrid& grid, Step& step) {
  step.LinkHouses.clear();
  for (std::size_t k = 0; k + 1 < step.Chain.size(); ++k) {
    const Candidate a = step.Chain[k];
    const Candidate b = step.Chain[k + 1];
    int why = -1;
    if (a.Cell != b.Cell) {
      const bool strong = k % 2 == 0;
      for (const int h : HousesOf(a.Cell)) {
        bool shared = false;
        for (const int g : HousesOf(b.Cell)) shared = shared || g == h;
        // A strong link's house is one where the digit has these two places only.
        if (shared && (!strong || CountOfNine(grid.PlacesOf(h, a.Digit)) == 2)) {
          why = h;
          break;
        }
      }
    }
    step.LinkHouses.push_back(why);
  }
}

}  // namespace gridon
