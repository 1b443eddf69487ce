// The game's whole state: the fields the window, the library, the deal, play and the generator
// share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ClueIndexTable.h"
#include "core/PuzzleLines.h"

namespace gridon {

// Puzzles in a library; the library tables are indexed 1..kLibrarySize.
inline constexpr int kLibrarySize = 10000;

// A 9x9 table of digits indexed [x][y], column first; 0 means empty or none.
using DigitGrid = std::array<std::array<std::int32_t, 9>, 9>;

// A 9x9 table of pencil-mark sets indexed [x][y]: bit d-1 set means the mark d is in the cell.
using MarkGrid = std::array<std::array<std::uint16_t, 9>, 9>;

// A 10x10 table of pixel edges indexed [x][y]; index 9 holds the board's far edge.
using EdgeTable = std::array<std::array<std::int32_t, 10>, 10>;

struct GameState {
  std::int32_t CursorX = 0;
  std::int32_t CursorY = 0;
  EdgeTable CellX1{};
  EdgeTable CellY1{};
  EdgeTable CellX2{};
  EdgeTable CellY2{};
  DigitGrid Entry{};
  DigitGrid Given{};
  DigitGrid Solution{};
  bool QuitFlag = false;
  bool Playing = false;
  // Puzzle line of puzzle n at index n; index 0 is never filled.
  PuzzleLines Puzzles = PuzzleLines(kLibrarySize + 1);
  ClueIndexTable ClueIndex;
  // The player's pencil marks, beside the game's own fields: all empty unless the player makes
  // some, and never read by the play rules or the verdict.
  MarkGrid Marks{};
};

}  // namespace gridon
