// Play: cursor keys, digit keys, mouse clicks, digit buttons and the completion check.
#include "board/Play.h"

namespace gridon {
namespace {

constexpr int kCellCount = 81;

bool OnBoard(std::int32_t x, std::int32_t y) { return x >= 0 && x < 9 && y >= 0 && y < 9; }

// Runs after every accepted digit. It reads the board as it is now, after any events that ran
// inside the digit's DrawCursor: a board another handler emptied or replaced is not full and is
// left alone, and a board another handler already judged gets the same verdict again.
void CompletionCheck(GameState& state, BoardDrawing& board) {
  const std::int32_t correct = CountCorrect(state);
  if (correct == 0) return;
  if (correct == kCellCount) {
    state.Playing = false;
    board.ShowSuccess();
  } else {
    ShowWrongCells(state, board);
  }
}

}  // namespace

bool IsDigitCode(int charCode) { return charCode >= kCodeOfZero && charCode <= kCodeOfNine; }

bool CursorOnBoard(const GameState& state) { return OnBoard(state.CursorX, state.CursorY); }

void KeyDown(GameState& state, BoardDrawing& board, int keyCode, int shiftMask) {
  if (!state.Playing || shiftMask != 0 || !CursorOnBoard(state)) return;
  int dx = 0;
  int dy = 0;
  switch (keyCode) {
    case kKeyLeft:
      dx = -1;
      break;
    case kKeyRight:
      dx = 1;
      break;
    case kKeyUp:
      dy = -1;
      break;
    case kKeyDown:
      dy = 1;
      break;
    default:
      return;
  }
  if (!OnBoard(state.CursorX + dx, state.CursorY + dy)) return;
  board.DrawCell();
  state.CursorX += dx;
  state.CursorY += dy;
  board.DrawCursor();
}

void KeyPress(GameState& state, BoardDrawing& board, int& charCode) {
  if (!state.Playing || !IsDigitCode(charCode)) return;
  if (!CursorOnBoard(state)) return;
  if (state.Given[state.CursorX][state.CursorY] != 0) {
    charCode = 0;
    return;
  }
  state.Entry[state.CursorX][state.CursorY] = charCode - kCodeOfZero;
  board.DrawCell();
  board.DrawCursor();
  charCode = 0;
  CompletionCheck(state, board);
}

void MouseDown(GameState& state, BoardDrawing& board, int, int, float x, float y) {
  const double px = x;
  const double py = y;
  for (int cellX = 0; cellX < 9; ++cellX) {
    for (int cellY = 0; cellY < 9; ++cellY) {
      // Strict on all four sides: frame lines and the gaps between blocks belong to no cell.
      if (state.CellX1[cellX][cellY] < px && px < state.CellX2[cellX][cellY] &&
          state.CellY1[cellX][cellY] < py && py < state.CellY2[cellX][cellY]) {
        if (CursorOnBoard(state)) board.DrawCell();
        state.CursorX = cellX;
        state.CursorY = cellY;
        board.DrawCursor();
        return;
      }
    }
  }
}

void DigitButtonClick(GameState& state, BoardDrawing& board, GameHost& host, int index) {
  if (!host.IsNagVisible() && index >= 0 && index <= 9) {
    int charCode = kCodeOfZero + index;
    KeyPress(state, board, charCode);
  }
  host.FocusMyFocus();
}

std::int32_t CountCorrect(const GameState& state) {
  std::int32_t correct = 0;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      if (state.Entry[x][y] == 0) return 0;
      if (state.Entry[x][y] == state.Solution[x][y]) ++correct;
    }
  }
  return correct;
}

void ShowWrongCells(GameState& state, BoardDrawing& board) {
  state.Playing = false;
  const std::int32_t cursorX = state.CursorX;
  const std::int32_t cursorY = state.CursorY;
  for (state.CursorX = 0; state.CursorX < 9; ++state.CursorX) {
    for (state.CursorY = 0; state.CursorY < 9; ++state.CursorY) board.DrawCellMarked();
  }
  // The walk leaves the fields one past the board; a later click draws the old cursor cell, so
  // put them back on the cell the cursor stood on.
  state.CursorX = cursorX;
  state.CursorY = cursorY;
}

}  // namespace gridon
