// A puzzle entered by hand: the empty board it starts from, and the check before it is played.
#pragma once

#include "core/GameState.h"
#include "player/GameSnapshot.h"
#include "player/PuzzleText.h"

namespace gridon {

// The empty board File > "Enter Puzzle" puts in play: no givens, no solution, every digit
// written on it an entry that becomes a given once the puzzle starts.
GameSnapshot EmptyEntryBoard();

// A board in play without a single given is one being entered: no puzzle the game deals,
// pastes or resumes has none.
bool IsEnteringPuzzle(const GameState& state);

// While a puzzle is entered, a digit may never fill the last empty cell: a full board would be
// judged, against a solution there is not yet. True for the digit that would.
bool FillsLastCellOfEntry(const GameState& state, int digit);

// The entries read as a puzzle's givens and checked as a pasted puzzle is: clashes, no
// solution, more than one.
PuzzleTextRead CheckEnteredPuzzle(const GameState& state);

}  // namespace gridon
