// The player's board as a hint reads it: whether it has a solution, its first wrong entry, and
// every candidate.
#include "solver/Hint.h"

namespace gridon {

DigitGrid GivensAndEntries(const DigitGrid& given, const DigitGrid& entry) {
  // Givens win: an entry is read only where the given is 0.
  DigitGrid digits = given;
  for (std::size_t x = 0; x < 9; ++x) {
    for (std::size_t y = 0; y < 9; ++y) {
      if (digits[x][y] == 0) digits[x][y] = entry[x][y];
    }
  }
  return digits;
}

bool SolutionFitsBoard(const HintBoard& board) {
  SolverGrid grid;
  grid.Candidates.fill(kAllDigits);
  // Cells are placed in order 0..80. The solution is unfit if a digit is outside 1..9, is no
  // longer held by the grid after the earlier placements, or differs from a given.
  for (int t = 0; t < 81; ++t) {
    const int d = board.Solution[static_cast<std::size_t>(CellColumn(t))]
                                [static_cast<std::size_t>(CellRow(t))];
    if (d < 1 || d > 9 || !grid.Has(t, d)) return false;
    const int given =
        board.Given[static_cast<std::size_t>(CellColumn(t))][static_cast<std::size_t>(CellRow(t))];
    if (given != 0 && given != d) return false;
    grid.Place(t, d);
  }
  return true;
}

std::optional<BoardCell> FirstWrongEntry(const DigitGrid& entry, const DigitGrid& solution) {
  // Rows are the outer loop and columns the inner one, so the scan follows reading order even
  // though the grids are indexed [x][y].
  for (std::size_t y = 0; y < 9; ++y) {
    for (std::size_t x = 0; x < 9; ++x) {
      if (entry[x][y] != 0 && entry[x][y] != solution[x][y]) {
        return BoardCell{static_cast<int>(x), static_cast<int>(y)};
      }
    }
  }
  return std::nullopt;
}

MarkGrid AllCandidates(const DigitGrid& given, const DigitGrid& entry) {
  // The candidates are the ones GridFromDigits leaves around every given and entry.
  return CandidatesAsMarks(GridFromDigits(GivensAndEntries(given, entry)));
}

}  // namespace gridon
