// What the comfort options add to a cell's look: clashes, matching digits, the pencil-mark ring.
#pragma once

#include <bitset>
#include <cstdint>

#include "core/GameState.h"

namespace gridon {

// The options that change how cells are drawn; all off draws the board as designed.
struct BoardLook {
  bool ShowClashes = false;
  bool HighlightMatching = false;
  // The cursor ring shows that digits write pencil marks.
  bool PencilMode = false;
  // The digit to highlight: the one in the player's cursor cell, 0 for none. The window sets it,
  // since the cursor fields name the cell being drawn while a cell is drawn.
  std::int32_t MatchDigit = 0;
};

enum class CellTint : std::uint8_t {
  None,
  // Holds the digit of the player's cursor cell.
  Match,
  // Its entry repeats a digit of its row, column or box (shown over Match).
  Clash,
};

struct CellAccent {
  CellTint Tint = CellTint::None;
  // The pencil marks that hold the cursor cell's digit.
  std::uint16_t MatchingMarks = 0;

  friend bool operator==(const CellAccent&, const CellAccent&) = default;
};

// A set of board cells, cell (x, y) at index 9 y + x: in reading order, row by row.
using CellSet = std::bitset<81>;
constexpr int CellIndex(int x, int y) { return 9 * y + x; }

// The other cells of the row, column and box of (x, y) whose entry repeats its entry; none for an
// empty cell. From the entries alone, as the clash accent is.
CellSet ClashesOf(const GameState& state, int x, int y);

// The accent of cell (x, y) on the board as it stands, from the entries alone: the solution is
// never read, so no accent tells whether an entry is right.
CellAccent AccentOf(const GameState& state, const BoardLook& look, int x, int y);

}  // namespace gridon
