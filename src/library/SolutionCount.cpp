// The solution counter: a bit-mask search that takes the open cell with the fewest free digits
// first, places each digit with the single digits it leaves, places every digit that has one
// place left in a column, row or block, and stops at the limit.
#include "library/SolutionCount.h"

#include "library/CandidateGrid.h"
#include "library/PuzzleLine.h"

namespace gridon {
namespace {

// The cells of the 27 groups: columns, rows, blocks.
constexpr std::array<std::array<std::uint8_t, 9>, 27> kGroups = [] {
  std::array<std::array<std::uint8_t, 9>, 27> groups{};
  for (std::size_t i = 0; i < 9; ++i) {
    for (std::size_t j = 0; j < 9; ++j) {
      groups[i][j] = static_cast<std::uint8_t>(9 * i + j);
      groups[9 + i][j] = static_cast<std::uint8_t>(9 * j + i);
      groups[18 + i][j] =
          static_cast<std::uint8_t>(9 * (3 * (i / 3) + j / 3) + 3 * (i % 3) + j % 3);
    }
  }
  return groups;
}();

// Places every digit that has a single place left in some group, until none has; false when
// a digit has no place left in some group.
bool PlaceLoneDigits(CandidateGrid& cells) {
  for (bool placedAny = true; placedAny;) {
    placedAny = false;
    for (const auto& group : kGroups) {
      unsigned once = 0;
      unsigned twice = 0;
      unsigned placed = 0;
      for (const std::uint8_t c : group) {
        const unsigned cell = cells[c];
        twice |= once & cell;
        once |= cell;
        placed |= (cell & kPlacedCell) != 0 ? cell : 0u;
      }
      if ((once & kCandidateDigits) != kCandidateDigits) return false;
      for (unsigned lone = once & ~twice & ~placed & kCandidateDigits; lone != 0;
           lone &= lone - 1) {
        const auto bit = static_cast<std::uint16_t>(lone & -lone);
        for (const std::uint8_t c : group) {
          if ((cells[c] & bit) == 0) continue;
          if (!PlaceDigit(cells, c, bit)) return false;
          placedAny = true;
          break;
        }
      }
    }
  }
  return true;
}

// The open cell with the fewest free digits, -1 when every cell is placed.
int FewestFreeCell(const CandidateGrid& cells) {
  int best = -1;
  int fewest = 10;
  for (int t = 0; t < kGridCells && fewest > 2; ++t) {
    const std::uint16_t cell = cells[static_cast<std::size_t>(t)];
    if ((cell & kPlacedCell) != 0) continue;
    const int free = std::popcount(static_cast<unsigned>(cell));
    if (free < fewest) {
      fewest = free;
      best = t;
    }
  }
  return best;
}

bool AllPlaced(const CandidateGrid& cells) {
  for (const std::uint16_t cell : cells) {
    if ((cell & kPlacedCell) == 0) return false;
  }
  return true;
}

int CountFrom(CandidateGrid& cells, int limit) {
  // The single digits placed so far settle most grids alone; only a grid they leave open pays
  // for the search for lone digits.
  if (AllPlaced(cells)) return 1;
  if (!PlaceLoneDigits(cells)) return 0;
  const int best = FewestFreeCell(cells);
  if (best < 0) return 1;
  int found = 0;
  for (unsigned untried = cells[static_cast<std::size_t>(best)]; untried != 0 && found < limit;
       untried &= untried - 1) {
    CandidateGrid below = cells;
    if (PlaceDigit(below, best, static_cast<std::uint16_t>(untried & -untried))) {
      found += CountFrom(below, limit - found);
    }
  }
  return found;
}

}  // namespace

int CountSolutions(std::string_view line, int limit) {
  CandidateGrid cells = EmptyCandidateGrid();
  for (int t = 0; t < kGridCells && static_cast<std::size_t>(t) < line.size(); ++t) {
    const char character = line[static_cast<std::size_t>(t)];
    if (!IsGivenCharacter(character)) continue;
    const auto bit = static_cast<std::uint16_t>(1u << CellDigit(character));
    // Givens that clash leave no solution.
    if ((cells[static_cast<std::size_t>(t)] & bit) == 0 || !PlaceDigit(cells, t, bit)) return 0;
  }
  return CountFrom(cells, limit);
}

}  // namespace gridon
