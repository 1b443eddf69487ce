// Clashes and matching digits, from the entries on the board.
#include "board/CellAccent.h"

namespace gridon {

CellSet ClashesOf(const GameState& state, int x, int y) {
  CellSet clashes;
  const std::int32_t digit = state.Entry[x][y];
  // Empty cells (0) and negative entries clash with nothing, so they return the empty set.
  if (digit <= 0) return clashes;
  for (int k = 0; k < 9; ++k) {
    // A cell that shares both the row and the box is set twice; the bitset holds it once.
    if (k != y && state.Entry[x][k] == digit) clashes.set(CellIndex(x, k));
    if (k != x && state.Entry[k][y] == digit) clashes.set(CellIndex(k, y));
    // k walks the box's nine cells, with k % 3 as the column and k / 3 as the row within the box.
    // For (4, 7) and k = 5, this gives (5, 7).
    const int bx = x / 3 * 3 + k % 3;
    const int by = y / 3 * 3 + k / 3;
    if ((bx != x || by != y) && state.Entry[bx][by] == digit) clashes.set(CellIndex(bx, by));
  }
  return clashes;
}

CellAccent AccentOf(const GameState& state, const BoardLook& look, int x, int y) {
  CellAccent accent;
  if (look.HighlightMatching) {
    const std::int32_t digit = look.MatchDigit;
    if (digit >= 1 && digit <= 9) {
      if (state.Entry[x][y] == digit) accent.Tint = CellTint::Match;
      // Marks count only on a cell with neither an entry nor a given, because only there does the
      // board show them.
      const bool showsMarks = state.Entry[x][y] == 0 && state.Given[x][y] == 0;
      if (showsMarks) {
        accent.MatchingMarks = static_cast<std::uint16_t>(state.Marks[x][y] & (1u << (digit - 1)));
      }
    }
  }
  // Set after the match tint, so a clash replaces Match.
  if (look.ShowClashes && ClashesOf(state, x, y).any()) accent.Tint = CellTint::Clash;
  return accent;
}

}  // namespace gridon
