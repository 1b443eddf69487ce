// Taking a snapshot of the game on the board.
#include "player/GameSnapshot.h"

namespace gridon {

int CountGivens(const DigitGrid& given) {
  int count = 0;
  for (const auto& column : given) {
    for (const std::int32_t digit : column) count += digit != 0 ? 1 : 0;
  }
  return count;
}

bool IsFull(const DigitGrid& entry) {
  for (const auto& column : entry) {
    for (std::int32_t digit : column) {
      if (digit == 0) return false;
    }
  }
  return true;
}

GameSnapshot CaptureGame(const GameState& state) {
  GameSnapshot game;
  game.Given = state.Given;
  game.Solution = state.Solution;
  game.Entry = state.Entry;
  game.Marks = state.Marks;
  game.CursorX = state.CursorX;
  game.CursorY = state.CursorY;
  // Play closes only at a verdict, and a verdict is given only to a full board.
  if (!state.Playing && IsFull(state.Entry)) {
    game.Outcome = state.Entry == state.Solution ? Verdict::Solved : Verdict::Crossed;
  }
  return game;
}

}  // namespace gridon
