// Finding and naming the first clash of a digit grid.
#include "player/GridCheck.h"

#include "library/PuzzleLine.h"
#include "library/SolutionCount.h"

namespace gridon {
namespace {

// Integer division picks the block: (4,1) and (5,2) give 1,0 for both, so they share one.
bool ShareAGroup(int x1, int y1, int x2, int y2) {
  return x1 == x2 || y1 == y2 || (x1 / 3 == x2 / 3 && y1 / 3 == y2 / 3);
}

}  // namespace

std::optional<CellClash> FindFirstClash(const DigitGrid& grid) {
  // x = index % 9, y = index / 9 walks row by row; the inner loop over earlier cells makes the
  // first match the one with the earliest second cell, then its earliest partner.
  for (int second = 0; second < 81; ++second) {
    const int x2 = second % 9;
    const int y2 = second / 9;
    // The grid is indexed [x][y], column first.
    const int digit = grid[static_cast<std::size_t>(x2)][static_cast<std::size_t>(y2)];
    if (digit == 0) continue;
    for (int first = 0; first < second; ++first) {
      const int x1 = first % 9;
      const int y1 = first / 9;
      if (grid[static_cast<std::size_t>(x1)][static_cast<std::size_t>(y1)] == digit &&
          ShareAGroup(x1, y1, x2, y2)) {
        return CellClash{x1, y1, x2, y2, digit};
      }
    }
  }
  return std::nullopt;
}

int CountGridSolutions(const DigitGrid& given, DigitGrid& solution) {
  // The counter reads a puzzle line, column by column, with letters for the givens.
  std::string line(kPuzzleLineLength, '.');
  for (int t = 0; t < kPuzzleLineLength; ++t) {
    const int digit = given[static_cast<std::size_t>(t / 9)][static_cast<std::size_t>(t % 9)];
    // Values outside 1..9 stay '.', as empty cells.
    if (digit >= 1 && digit <= 9) line[static_cast<std::size_t>(t)] = CellCharacter(digit, true);
  }
  std::string solved;
  // Counting stops at 2, enough to tell one solution from several.
  const int count = CountSolutions(line, 2, solved);
  // With no solution, `solution` is left untouched; with any other count it is filled from the
  // first one found.
  if (count == 0) return 0;
  for (int t = 0; t < kPuzzleLineLength; ++t) {
    solution[static_cast<std::size_t>(t / 9)][static_cast<std::size_t>(t % 9)] =
        CellDigit(solved[static_cast<std::size_t>(t)]);
  }
  return count;
}

std::string NameCell(int x, int y) {
  // Example: NameCell(2, 0) gives "row 1, column 3".
  return "row " + std::to_string(y + 1) + ", column " + std::to_string(x + 1);
}

std::string DescribeClash(const CellClash& clash) {
  return NameCell(clash.FirstX, clash.FirstY) + " and " + NameCell(clash.SecondX, clash.SecondY) +
         " both hold " + std::to_string(clash.Digit);
}

}  // namespace gridon
