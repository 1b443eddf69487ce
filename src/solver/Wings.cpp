// Level 3: wings. XY-Wing: a pivot holding x or y sees one cell holding x or z and another
// holding y or z; whichever the pivot holds, one of the two holds z, so cells that see both
// cannot. XYZ-Wing: the pivot holds x, y or z, and the cells that see all three lose z.
#include "solver/Techniques.h"

namespace gridon {
namespace {

bool Wing(const SolverGrid& grid, Technique kind, Step& step) {
  const bool xyz = kind == Technique::XYZWing;
  for (int pivot = 0; pivot < 81; ++pivot) {
    const DigitSet p = grid.Candidates[static_cast<std::size_t>(pivot)];
    if (DigitCount(p) != (xyz ? 3 : 2)) continue;
    // The pivot's peers rise, so the pincers are tried in the order of their numbers.
    const auto& peers = PeersOf(pivot);
    for (std::size_t ka = 0; ka < peers.size(); ++ka) {
      const int a = peers[ka];
      const DigitSet pa = grid.Candidates[static_cast<std::size_t>(a)];
      if (DigitCount(pa) != 2) continue;
      // XY: the pincer shares one digit with the pivot; XYZ: both its digits are the pivot's.
      if (DigitCount(static_cast<DigitSet>(pa & p)) != (xyz ? 2 : 1)) continue;
      for (std::size_t kb = ka + 1; kb < peers.size(); ++kb) {
        const int b = peers[kb];
        const DigitSet pb = grid.Candidates[static_cast<std::size_t>(b)];
        if (DigitCount(pb) != 2 || pb == pa) continue;
        const auto z = static_cast<DigitSet>(pa & pb);
        if (DigitCount(z) != 1) continue;
        if (xyz ? (pa | pb) != p : ((pa | pb) & ~z) != p || (p & z) != 0) continue;
        const int d = LowestDigit(z);
        std::vector<Candidate> eliminations;
        if (xyz) {
          AddSeenByAll(grid, {pivot, a, b}, d, eliminations);
        } else {
          AddSeenByAll(grid, {a, b}, d, eliminations);
        }
        if (eliminations.empty()) continue;
        step.Clear();
        step.Kind = kind;
        step.Cells = {pivot, a, b};
        step.CellDigits = {p, pa, pb};
        step.Digits = z;
        step.Eliminations = std::move(eliminations);
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool FindXYWing(const SolverGrid& grid, Step& step) { return Wing(grid, Technique::XYWing, step); }
bool FindXYZWing(const SolverGrid& grid, Step& step) {
  return Wing(grid, Technique::XYZWing, step);
}

}  // namespace gridon
