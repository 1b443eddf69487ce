// A random full grid from three random boxes and the solution counter.
#include "supply/FullGrid.h"

#include <array>
#include <numeric>
#include <utility>

#include "library/PuzzleLine.h"
#include "library/SolutionCount.h"
#include "solver/SolverGrid.h"

namespace gridon {

int DrawBelow(RandomSource& random, int count) {
  return static_cast<int>(static_cast<float>(count) * random.Draw());
}

std::string RandomFullGridLine(RandomSource& random) {
  // Hidden cells carry "1", which the counter ignores: only the givens count.
  std::string line(kPuzzleLineLength, '1');
  for (const int box : {0, 4, 8}) {
    std::array<int, 9> digits{};
    std::iota(digits.begin(), digits.end(), 1);
    for (int i = 8; i > 0; --i) {
      std::swap(digits[static_cast<std::size_t>(i)],
                digits[static_cast<std::size_t>(DrawBelow(random, i + 1))]);
    }
    for (int i = 0; i < 9; ++i) {
      const int t = HouseCell(BoxHouse(box), i);
      line[static_cast<std::size_t>(t)] = CellCharacter(digits[static_cast<std::size_t>(i)], true);
    }
  }
  std::string solved;
  CountSolutions(line, 1, solved);
  for (char& c : solved) {
    if (IsHiddenCharacter(c)) c = CellCharacter(CellDigit(c), true);
  }
  return solved;
}

}  // namespace gridon
