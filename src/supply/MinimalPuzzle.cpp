// Clues taken away in a random order while the solution counter says the puzzle stays unique.
#include "supply/MinimalPuzzle.h"

#include <array>
#include <numeric>
#include <utility>

#include "library/PuzzleLine.h"
#include "library/SolutionCount.h"
#include "supply/FullGrid.h"

namespace gridon {

bool RemoveCluesWhileUnique(std::string& line, RandomSource& random, std::stop_token stop) {
  std::array<int, kPuzzleLineLength> order{};
  std::iota(order.begin(), order.end(), 0);
  for (int i = kPuzzleLineLength - 1; i > 0; --i) {
    std::swap(order[static_cast<std::size_t>(i)],
              order[static_cast<std::size_t>(DrawBelow(random, i + 1))]);
  }
  for (const int t : order) {
    if (stop.stop_requested()) return false;
    char& cell = line[static_cast<std::size_t>(t)];
    if (!IsGivenCharacter(cell)) continue;
    const char given = cell;
    cell = CellCharacter(CellDigit(given), false);
    if (CountSolutions(line, 2) != 1) cell = given;
  }
  return true;
}

}  // namespace gridon
