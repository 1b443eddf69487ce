// The solution counter: a bit-mask search that, at every step, places every single digit and
// every digit with one place left in a column, row or block, then guesses where the fewest
// choices are, an open cell's digits or a digit's places in one group, and stops at the limit.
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

int Size(CellSet set) { return std::popcount(set.Low) + std::popcount(set.High); }

// Places every digit that has a single open place left in some group, and the single digits
// that follow, until none has; false when a digit has no place left in some group.
bool PlaceLoneDigits(CandidateGrid& grid) {
  for (bool placedAny = true; placedAny;) {
    placedAny = false;
    for (int d = 1; d <= 9; ++d) {
      const CellSet all = grid.Places[static_cast<std::size_t>(d - 1)];
      // A digit without an open place is settled: placed in every group, or missing from one.
      if ((all & ~grid.Placed).Empty()) {
        if (Size(all) != 9) return false;
        continue;
      }
      for (const CellSet& group : kGroups) {
        const CellSet places = all & group;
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

// Where the search guesses next: the digits of one open cell, or the places of one digit in one
// group; whichever offers fewer choices. Every solution of the grid takes exactly one choice.
struct Guess {
  int Cell = -1;  // an open cell, whose free digits are the choices
  int Digit = 0;  // else this digit, with Places its open places in one group
  CellSet Places;
  int Choices = 10;
};

// The open cell with the fewest free digits, by a count of the digits every cell may hold kept
// in four bit-planes; the first such cell in line order.
Guess FewestDigitsCell(const CandidateGrid& grid) {
  CellSet bit0;
  CellSet bit1;
  CellSet bit2;
  CellSet bit3;
  for (const CellSet& places : grid.Places) {
    const CellSet carry0 = bit0 & places;
    bit0 = CellSet{bit0.Low ^ places.Low, bit0.High ^ places.High};
    const CellSet carry1 = bit1 & carry0;
    bit1 = CellSet{bit1.Low ^ carry0.Low, bit1.High ^ carry0.High};
    const CellSet carry2 = bit2 & carry1;
    bit2 = CellSet{bit2.Low ^ carry1.Low, bit2.High ^ carry1.High};
    bit3 |= carry2;
  }
  const CellSet open = ~grid.Placed;
  Guess guess;
  for (int choices = 2; choices <= 9; ++choices) {
    CellSet with = open;
    with &= (choices & 1) != 0 ? bit0 : ~bit0;
    with &= (choices & 2) != 0 ? bit1 : ~bit1;
    with &= (choices & 4) != 0 ? bit2 : ~bit2;
    with &= (choices & 8) != 0 ? bit3 : ~bit3;
    if (!with.Empty()) {
      guess.Cell = with.First();
      guess.Choices = choices;
      return guess;
    }
  }
  return guess;
}

// The cell with the fewest digits, unless a digit has fewer open places in some group (from
// three digits a cell up, a digit's two places in a group often halve the search).
Guess BestGuess(const CandidateGrid& grid) {
  Guess guess = FewestDigitsCell(grid);
  if (guess.Choices <= 2) return guess;
  for (int d = 1; d <= 9; ++d) {
    for (const CellSet& group : kGroups) {
      const CellSet places = grid.Places[static_cast<std::size_t>(d - 1)] & group;
      const int choices = Size(places);
      if (choices < guess.Choices && (places & grid.Placed).Empty()) {
        guess = Guess{-1, d, places, choices};
        if (choices == 2) return guess;
      }
    }
  }
  return guess;
}

struct Search {
  int Limit;
  // Receives the first full grid the search reaches, when asked for.
  CandidateGrid* First;
  std::int64_t Guesses = 0;
};

int Found(const CandidateGrid& grid, Search& search) {
  if (search.First != nullptr && search.First->Placed != kAllCells) *search.First = grid;
  return 1;
}

int CountFrom(CandidateGrid& grid, int limit, Search& search);

int TryDigit(const CandidateGrid& grid, int t, int d, int limit, Search& search) {
  ++search.Guesses;
  CandidateGrid below = grid;
  return PlaceDigit(below, t, d) ? CountFrom(below, limit, search) : 0;
}

int CountFrom(CandidateGrid& grid, int limit, Search& search) {
  // The single digits placed so far settle most grids alone; only a grid they leave open pays
  // for the search for lone digits.
  if (grid.Placed == kAllCells) return Found(grid, search);
  if (!PlaceLoneDigits(grid)) return 0;
  if (grid.Placed == kAllCells) return Found(grid, search);
  const Guess guess = BestGuess(grid);
  int found = 0;
  if (guess.Cell >= 0) {
    for (unsigned untried = FreeDigits(grid, guess.Cell); untried != 0 && found < limit;
         untried &= untried - 1) {
      found += TryDigit(grid, guess.Cell, std::countr_zero(untried), limit - found, search);
    }
  } else {
    for (CellSet untried = guess.Places; !untried.Empty() && found < limit;
         untried = untried.WithoutFirst()) {
      found += TryDigit(grid, untried.First(), guess.Digit, limit - found, search);
    }
  }
  return found;
}

int CountFrom(std::string_view line, Search& search) {
  std::array<CellSet, 9> givens{};
  for (int t = 0; t < kGridCells && static_cast<std::size_t>(t) < line.size(); ++t) {
    const char character = line[static_cast<std::size_t>(t)];
    if (IsGivenCharacter(character))
      givens[static_cast<std::size_t>(character - 'A')] |= CellSet::Of(t);
  }
  CandidateGrid grid = EmptyCandidateGrid();
  // Givens that clash leave no solution.
  if (!SetGivens(grid, givens) || !PlaceSingles(grid)) return 0;
  return CountFrom(grid, search.Limit, search);
}

}  // namespace

int CountSolutions(std::string_view line, int limit) {
  Search search{limit, nullptr};
  return CountFrom(line, search);
}

SolutionSearch CountSolutionsWithGuesses(std::string_view line, int limit) {
  Search search{limit, nullptr};
  const int count = CountFrom(line, search);
  return SolutionSearch{count, search.Guesses};
}

int CountSolutions(std::string_view line, int limit, std::string& solved) {
  // Placed stays empty until the search keeps its first full grid.
  CandidateGrid first{};
  Search search{limit, &first};
  const int count = CountFrom(line, search);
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
