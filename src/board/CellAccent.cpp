// Clashes and matching digits, from the entries on the board.
#include "board/CellAccent.h"

namespace gridon {
namespace {

// Another cell of the row, column or box of (x, y) holds the same entry.
bool Clashes(const GameState& state, int x, int y) {
  const std::int32_t digit = state.Entry[x][y];
  if (digit <= 0) return false;
  for (int k = 0; k < 9; ++k) {
    if (k != y && state.Entry[x][k] == digit) return true;
    if (k != x && state.Entry[k][y] == digit) return true;
    const int bx = x / 3 * 3 + k % 3;
    const int by = y / 3 * 3 + k / 3;
    if ((bx != x || by != y) && state.Entry[bx][by] == digit) return true;
  }
  return false;
}

}  // namespace

CellAccent AccentOf(const GameState& state, const BoardLook& look, int x, int y) {
  CellAccent accent;
  if (look.HighlightMatching) {
    const std::int32_t digit = look.MatchDigit;
    if (digit >= 1 && digit <= 9) {
      if (state.Entry[x][y] == digit) accent.Tint = CellTint::Match;
      const bool showsMarks = state.Entry[x][y] == 0 && state.Given[x][y] == 0;
      if (showsMarks) {
        accent.MatchingMarks = static_cast<std::uint16_t>(state.Marks[x][y] & (1u << (digit - 1)));
      }
    }
  }
  if (look.ShowClashes && Clashes(state, x, y)) accent.Tint = CellTint::Clash;
  return accent;
}

}  // namespace gridon
