// Walking the undo history back to the latest board with no wrong entry.
#include "player/RightBoard.h"

namespace gridon {
namespace {

// The board found keeps the cursor, clock and hint count the player has now; its verdict is its
// own (a board with no wrong entry is open, or solved when full).
GameSnapshot WithNowsExtras(GameSnapshot board, const GameSnapshot& now) {
  board.CursorX = now.CursorX;
  board.CursorY = now.CursorY;
  board.ElapsedSeconds = now.ElapsedSeconds;
  board.HintsUsed = now.HintsUsed;
  board.Outcome = IsFull(board.Entry) ? Verdict::Solved : Verdict::Open;
  return board;
}

}  // namespace

bool HasWrongEntry(const GameSnapshot& game) {
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const std::int32_t entry = game.Entry[x][y];
      if (game.Given[x][y] == 0 && entry != 0 && entry != game.Solution[x][y]) return true;
    }
  }
  return false;
}

std::optional<GameSnapshot> LastRightBoard(const UndoHistory& history, const GameSnapshot& now) {
  if (!HasWrongEntry(now)) return std::nullopt;
  GameSnapshot board = now;
  for (std::size_t i = history.DoneCount(); i-- > 0;) {
    const UndoStep& step = history.Done(i);
    // Before a whole game change lies another game (or this one brought back with its mistake).
    if (step.Game) break;
    const CellChange& cell = step.Cell;
    // A digit written with Remove Marks on Entry took its mark out of its peers: it comes back.
    if (cell.NewEntry >= 1 && cell.NewEntry <= 9) {
      const auto bit = static_cast<std::uint16_t>(1u << (cell.NewEntry - 1));
      for (std::size_t k = 0; k < step.PeerMarksCleared.size(); ++k) {
        if (step.PeerMarksCleared.test(k)) board.Marks[k / 9][k % 9] |= bit;
      }
    }
    board.Entry[cell.X][cell.Y] = cell.OldEntry;
    board.Marks[cell.X][cell.Y] = cell.OldMarks;
    if (!HasWrongEntry(board)) return WithNowsExtras(board, now);
  }
  board = now;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      if (board.Given[x][y] == 0 && board.Entry[x][y] != board.Solution[x][y]) {
        board.Entry[x][y] = 0;
      }
    }
  }
  return WithNowsExtras(board, now);
}

}  // namespace gridon
