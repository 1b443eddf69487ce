// Dealing a new puzzle: pick one of the checked difficulty, disguise it, set up the board.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BoardDrawing.h"
#include "core/Clock.h"
#include "core/GameHost.h"
#include "core/GameState.h"
#include "core/RandomSource.h"
#include "deal/DealDraws.h"

namespace gridon {

// A permutation of 0, 1, 2: new group g takes the contents of old group Order[g].
using Order = std::array<int, 3>;

// The order made from two draws, taken in that sequence.
Order OrderFromDraws(float r1, float r2);

// The New Puzzle command: clears and draws the grid, deals a puzzle with the checked number of
// givens, draws every cell, puts the cursor on (4, 4) and opens play. Play is closed while the
// deal runs; when no item is checked or the index has no usable puzzle for the checked number,
// the deal stops on the cleared board with play closed.
void DealNewPuzzle(GameState& state, BoardDrawing& board, GameHost& host, RandomSource& random,
                   const Clock& clock);

// The same deal taking its draws from `draws`.
void DealNewPuzzle(GameState& state, BoardDrawing& board, GameHost& host, DealDraws& draws,
                   const Clock& clock);

// The same deals picking among the puzzles `index` lists under the checked number of givens
// instead of the whole library's index (a part of it, such as the puzzles of one level): the
// draws, the reseed and the disguise are the New Puzzle command's, in the same order.
void DealNewPuzzle(GameState& state, BoardDrawing& board, GameHost& host, RandomSource& random,
                   const Clock& clock, const ClueIndexTable& index);
void DealNewPuzzle(GameState& state, BoardDrawing& board, GameHost& host, DealDraws& draws,
                   const Clock& clock, const ClueIndexTable& index);

// A puzzle dealt away from the board: the givens and the solution of the disguised puzzle.
struct DealtPuzzle {
  DigitGrid Given{};
  DigitGrid Solution{};
  // The library's number of the puzzle before its disguise.
  std::int32_t PuzzleNumber = 0;
};

// Deals one puzzle with `clues` givens from a library as the New Puzzle command does, with the
// same draws in the same order and the same reseed, but into a value of its own: nothing is
// drawn and no game state is touched. None when the index holds no usable puzzle for `clues`.
std::optional<DealtPuzzle> DealPuzzle(const PuzzleLines& puzzles, const ClueIndexTable& clueIndex,
                                      int clues, DealDraws& draws, const Clock& clock);

}  // namespace gridon
