// Putting a whole game on the board: its fields, a fresh drawing, and open play or its verdict.
#pragma once

#include "core/BoardDrawing.h"
#include "core/GameState.h"
#include "player/GameSnapshot.h"

namespace gridon {

// A puzzle as a deal leaves it: its givens filled in, no marks, the cursor on the centre cell,
// play open.
GameSnapshot FreshGame(const DigitGrid& given, const DigitGrid& solution);

// Writes the game into the state and draws the board afresh, the way a deal draws it: the grid,
// every cell, then the cursor with play open. A full board is judged again after the cursor is
// drawn, as the last digit of a game is, so the banner or the crosses come back as they were.
// Like the deal, it finishes the state before the drawing lets events run, and keeps play closed
// while the grid is drawn.
void PutGameOnBoard(GameState& state, BoardDrawing& board, const GameSnapshot& game);

// Draws the game the state holds afresh, as above.
void RedrawGame(GameState& state, BoardDrawing& board);

}  // namespace gridon
