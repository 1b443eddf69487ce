// Entering a puzzle by hand and checking it before play.
#include "player/PuzzleEntry.h"

#include "player/GameOnBoard.h"

namespace gridon {

GameSnapshot EmptyEntryBoard() { return FreshGame(DigitGrid{}, DigitGrid{}); }

// A board that is not in play never counts as one being entered, and a single nonzero given rules
// it out.
bool IsEnteringPuzzle(const GameState& state) {
  if (!state.Playing) return false;
  for (const auto& column : state.Given) {
    for (const std::int32_t digit : column) {
      if (digit != 0) return false;
    }
  }
  return true;
}

bool FillsLastCellOfEntry(const GameState& state, int digit) {
  if (digit < 1 || digit > 9 || !IsEnteringPuzzle(state)) return false;
  // Writing over a filled cell leaves the number of empty cells as it is, so it is never refused.
  // With 80 cells filled and the cursor on the last empty one, `empty` is 1 and the result is
  // true.
  if (state.Entry[state.CursorX][state.CursorY] != 0) return false;
  int empty = 0;
  for (const auto& column : state.Entry) {
    for (const std::int32_t entry : column) empty += entry == 0 ? 1 : 0;
  }
  return empty == 1;
}

PuzzleTextRead CheckEnteredPuzzle(const GameState& state) {
  // The entries take the same text form a pasted puzzle does, so both are checked alike.
  return ReadPuzzleText(FormatPuzzleText(state.Entry));
}

}  // namespace gridon
