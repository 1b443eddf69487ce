// Placing a digit on the candidate grid, with the single digits it leaves.
#include "library/CandidateGrid.h"

namespace gridon {
namespace {

// Per cell, the 20 cells that share its column, row or block.
constexpr std::array<CellSet, kGridCells> kPeers = [] {
  std::array<CellSet, kGridCells> peers{};
  for (int t = 0; t < kGridCells; ++t) {
    for (int p = 0; p < kGridCells; ++p) {
      const bool sameColumn = p / 9 == t / 9;
      const bool sameRow = p % 9 == t % 9;
      const bool sameBlock = p / 27 == t / 27 && (p % 9) / 3 == (t % 9) / 3;
      if (p != t && (sameColumn || sameRow || sameBlock)) {
        peers[static_cast<std::size_t>(t)] |= CellSet::Of(p);
      }
    }
  }
  return peers;
}();

}  // namespace

void SetDigit(CandidateGrid& grid, int t, int d) {
  const CellSet cell = CellSet::Of(t);
  for (CellSet& places : grid.Places) places &= ~cell;
  CellSet& places = grid.Places[static_cast<std::size_t>(d - 1)];
  places = (places & ~kPeers[static_cast<std::size_t>(t)]) | cell;
  grid.Placed |= cell;
}

bool SetGivens(CandidateGrid& grid, const std::array<CellSet, 9>& givens) {
  CellSet given;
  for (const CellSet& cells : givens) given |= cells;
  for (std::size_t d = 0; d < givens.size(); ++d) {
    CellSet seen;
    for (CellSet cells = givens[d]; !cells.Empty(); cells = cells.WithoutFirst()) {
      seen |= kPeers[static_cast<std::size_t>(cells.First())];
    }
    // A given that a given of its own digit sees.
    if (!(seen & givens[d]).Empty()) return false;
    grid.Places[d] = (grid.Places[d] & ~seen & ~given) | givens[d];
  }
  grid.Placed |= given;
  return true;
}

// Round after round: two cells of one group left with the same single digit take it from each
// other, which the next round finds.
bool PlaceSingles(CandidateGrid& grid) {
  for (;;) {
    CellSet once;
    CellSet twice;
    for (const CellSet& places : grid.Places) {
      twice |= once & places;
      once |= places;
    }
    if (once != kAllCells) return false;
    const CellSet singles = once & ~twice & ~grid.Placed;
    if (singles.Empty()) return true;
    grid.Placed |= singles;
    for (CellSet& places : grid.Places) {
      for (CellSet mine = singles & places; !mine.Empty(); mine = mine.WithoutFirst()) {
        places &= ~kPeers[static_cast<std::size_t>(mine.First())];
      }
    }
  }
}

}  // namespace gridon
