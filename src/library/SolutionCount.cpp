// The solution counter: a bit-mask search that takes an open cell with few free digits first,
// places each digit with the single digits it leaves, places every digit that has one place
// left in a column, row or block, and stops at the limit.
#include "library/SolutionCount.h"

#include "library/CandidateGrid.h"
#include "library/PuzzleLine.h"

namespace gridon {
namespace {

// The cells of the 27 groups: columns, rows, blocks.
constexpr std::array<CellSet, 27> kGroups = [] {
  std::array<CellSet, 27> groups{};
  for (int t = 0; t < kGridCells; ++t) {
    groups[static_cast<std::size_t>(t / 9)] |= CellSet::Of(t);
    groups[static_cast<std::size_t>(9 + t % 9)] |= CellSet::Of(t);
    groups[static_cast<std::size_t>(18 + 3 * (t / 27) + (t % 9) / 3)] |= CellSet::Of(t);
  }
  return groups;
}();

// Places every digit that has a single open place left in some group, and the single digits
// that follow, until none has; false when a digit has no place left in some group.
bool PlaceLoneDigits(CandidateGrid& grid) {
  for (bool placedAny = true; placedAny;) {
    placedAny = false;
    for (int d = 1; d <= 9; ++d) {
      for (const CellSet& group : kGroups) {
        const CellSet places = grid.Places[static_cast<std::size_t>(d - 1)] & group;
        if (places.Empty()) return false;
        if (!places.WithoutFirst().Empty() || !(places & grid.Placed).Empty()) continue;
        SetDigit(grid, places.First(), d);
        placedAny = true;
      }
    }
    if (placedAny && !PlaceSingles(grid)) return false;
  }
  return true;
}

// An open cell with two free digits if there is one, else the first open cell; -1 when every
// cell is placed.
int FewFreeCell(const CandidateGrid& grid) {
  CellSet once;
  CellSet twice;
  CellSet thrice;
  for (const CellSet& places : grid.Places) {
    thrice |= twice & places;
    twice |= once & places;
    once |= places;
  }
  const CellSet open = ~grid.Placed;
  const CellSet pairs = twice & ~thrice & open;
  if (!pairs.Empty()) return pairs.First();
  return open.Empty() ? -1 : open.First();
}

// A full grid the search reached: the first one is kept in `first` when that is asked for.
int Found(const CandidateGrid& grid, CandidateGrid* first) {
  if (first != nullptr && first->Placed != kAllCells) *first = grid;
  return 1;
}

int CountFrom(CandidateGrid& grid, int limit, CandidateGrid* first) {
  // The single digits placed so far settle most grids alone; only a grid they leave open pays
  // for the search for lone digits.
  if (grid.Placed == kAllCells) return Found(grid, first);
  if (!PlaceLoneDigits(grid)) return 0;
  const int best = FewFreeCell(grid);
  if (best < 0) return Found(grid, first);
  int found = 0;
  for (unsigned untried = FreeDigits(grid, best); untried != 0 && found < limit;
       untried &= untried - 1) {
    CandidateGrid below = grid;
    if (PlaceDigit(below, best, std::countr_zero(untried))) {
      found += CountFrom(below, limit - found, first);
    }
  }
  return found;
}

int CountFrom(std::string_view line, int limit, CandidateGrid* first) {
  CandidateGrid grid = EmptyCandidateGrid();
  for (int t = 0; t < kGridCells && static_cast<std::size_t>(t) < line.size(); ++t) {
    const char character = line[static_cast<std::size_t>(t)];
    if (!IsGivenCharacter(character)) continue;
    const int digit = CellDigit(character);
    // Givens that clash leave no solution.
    if (!MayHold(grid, t, digit)) return 0;
    SetDigit(grid, t, digit);
  }
  if (!PlaceSingles(grid)) return 0;
  return CountFrom(grid, limit, first);
}

}  // namespace

int CountSolutions(std::string_view line, int limit) { return CountFrom(line, limit, nullptr); }

int CountSolutions(std::string_view line, int limit, std::string& solved) {
  // Placed stays empty until the search keeps its first full grid.
  CandidateGrid first{};
  const int count = CountFrom(line, limit, &first);
  if (count == 0) return 0;
  solved.assign(static_cast<std::size_t>(kGridCells), '1');
  for (int t = 0; t < kGridCells; ++t) {
    const char given =
        static_cast<std::size_t>(t) < line.size() ? line[static_cast<std::size_t>(t)] : '.';
    solved[static_cast<std::size_t>(t)] =
        IsGivenCharacter(given) ? given : CellCharacter(PlacedDigit(first, t), false);
  }
  return count;
}

}  // namespace gridon
