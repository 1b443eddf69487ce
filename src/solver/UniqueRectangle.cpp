// Level 3: the unique rectangle, type 1. Four open cells at the corners of a rectangle in two
// rows, two columns and two boxes could swap two digits between them if all four held only
// those two, and the puzzle would then have two solutions. When three corners hold only the
// two digits, the fourth must hold something else: the two digits come out of it.
#include "solver/Techniques.h"

namespace gridon {

bool FindUniqueRectangle(const SolverGrid& grid, Step& step) {
  for (int t = 0; t < 81; ++t) {
    const DigitSet pair = grid.Candidates[static_cast<std::size_t>(t)];
    if (DigitCount(pair) != 2) continue;
    const int x1 = CellColumn(t);
    const int y1 = CellRow(t);
    for (int x2 = x1 + 1; x2 < 9; ++x2) {
      for (int y2 = 0; y2 < 9; ++y2) {
        if (y2 == y1) continue;
        const std::array<int, 4> corners = {t, CellAt(x2, y1), CellAt(x1, y2), CellAt(x2, y2)};
        // Two boxes: the rows in one band of boxes, or the columns in one stack.
        if (y1 / 3 != y2 / 3 && x1 / 3 != x2 / 3) continue;
        if (y1 / 3 == y2 / 3 && x1 / 3 == x2 / 3) continue;
        int other = -1;
        int pairs = 0;
        for (const int c : corners) {
          const DigitSet m = grid.Candidates[static_cast<std::size_t>(c)];
          if (m == pair) {
            ++pairs;
          } else if ((m & pair) == pair) {
            other = c;
          }
        }
        if (pairs != 3 || other < 0) continue;
        step.Clear();
        step.Kind = Technique::UniqueRectangle;
        for (const int c : corners) {
          if (c != other) step.Cells.push_back(c);
        }
        step.Cells.push_back(other);
        step.Digits = pair;
        for (int d = 1; d <= 9; ++d) {
          if ((pair & DigitBit(d)) != 0) {
            step.Eliminations.push_back(
                {static_cast<std::int8_t>(other), static_cast<std::int8_t>(d)});
          }
        }
        return true;
      }
    }
  }
  return false;
}

}  // namespace gridon
