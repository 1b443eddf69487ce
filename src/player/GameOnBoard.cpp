// Putting a whole game on the board.
#include "player/GameOnBoard.h"

#include <algorithm>

#include "board/Play.h"

namespace gridon {
namespace {

constexpr int kCellCount = 81;

std::int32_t OnBoard(std::int32_t at) { return std::clamp(at, 0, 8); }

}  // namespace

GameSnapshot FreshGame(const DigitGrid& given, const DigitGrid& solution) {
  GameSnapshot game;
  game.Given = given;
  game.Solution = solution;
  game.Entry = given;
  return game;
}

void PutGameOnBoard(GameState& state, BoardDrawing& board, const GameSnapshot& game) {
  state.Given = game.Given;
  state.Solution = game.Solution;
  state.Entry = game.Entry;
  state.Marks = game.Marks;
  state.CursorX = OnBoard(game.CursorX);
  state.CursorY = OnBoard(game.CursorY);
  RedrawGame(state, board);
}

void RedrawGame(GameState& state, BoardDrawing& board) {
  state.Playing = false;
  board.ClearSurface();
  board.DrawGrid();
  // Read after the grid's events ran: whatever ran there left a whole game and its cursor.
  const std::int32_t cursorX = OnBoard(state.CursorX);
  const std::int32_t cursorY = OnBoard(state.CursorY);
  for (state.CursorX = 0; state.CursorX < 9; ++state.CursorX) {
    for (state.CursorY = 0; state.CursorY < 9; ++state.CursorY) board.DrawCell();
  }
  state.CursorX = cursorX;
  state.CursorY = cursorY;
  // A board with a hole is in play; a full one gets its verdict after the cursor, reading the
  // board as the cursor's events left it.
  state.Playing = CountCorrect(state) == 0;
  board.DrawCursor();
  if (state.Playing) return;
  const std::int32_t correct = CountCorrect(state);
  if (correct == kCellCount) {
    board.ShowSuccess();
  } else if (correct > 0) {
    ShowWrongCells(state, board);
  }
}

}  // namespace gridon
