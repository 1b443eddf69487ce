// Play: cursor keys, digit keys, mouse clicks, digit buttons and the completion check.
#pragma once

#include <cstdint>

#include "core/BoardDrawing.h"
#include "core/GameHost.h"
#include "core/GameState.h"

namespace gridon {

// Key codes of the arrow keys as KeyDown receives them.
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
// The character codes of the digit keys "0" to "9".
inline constexpr int kCodeOfZero = '0';
inline constexpr int kCodeOfNine = '9';

bool IsDigitCode(int charCode);
// Whether the cursor names a cell of the board (a finished writer's walk leaves it past the end).
bool CursorOnBoard(const GameState& state);

// Moves the cursor with the arrow keys; shiftMask is 0 when no Shift, Ctrl or Alt is held.
void KeyDown(GameState& state, BoardDrawing& board, int keyCode, int shiftMask);

// Writes or clears the cursor's cell for "0".."9"; sets charCode to 0 to swallow a character.
void KeyPress(GameState& state, BoardDrawing& board, int& charCode);

// Moves the cursor to the clicked cell; any button, during and after play.
void MouseDown(GameState& state, BoardDrawing& board, int button, int shiftMask, float x, float y);

// The digit button `index` (0 is "BL"): acts as that digit key unless the notice panel shows.
void DigitButtonClick(GameState& state, BoardDrawing& board, GameHost& host, int index);

// 0 while a cell is empty, otherwise the number of cells whose entry is their solution.
std::int32_t CountCorrect(const GameState& state);

// Ends play and redraws every cell, crossing out the wrong ones.
void ShowWrongCells(GameState& state, BoardDrawing& board);

}  // namespace gridon
