// The player's board as a hint reads it, its first wrong entry, and every candidate of a board.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "solver/SolverGrid.h"

namespace gridon {

// A cell of the board as the window holds it: column x and row y, 0..8.
struct BoardCell {
  int X = 0;
  int Y = 0;
  bool operator==(const BoardCell&) const = default;
};

// The player's board as a hint reads it.
struct HintBoard {
  DigitGrid Given{};
  DigitGrid Entry{};
  // Pencil marks (bit d - 1 for d). In an open cell with marks they are its candidates, as
  // far as its houses allow; cells without marks hold every candidate their houses allow.
  MarkGrid Marks{};
  DigitGrid Solution{};
};

// Every digit on the board: the givens, and the entries in the other cells.
DigitGrid GivensAndEntries(const DigitGrid& given, const DigitGrid& entry);

// Whether the board's solution is a whole grid that keeps the rules and the givens; a board
// being entered has none, and nothing may then be judged or tried against it.
bool SolutionFitsBoard(const HintBoard& board);

// The first entry, reading row by row from the top left, that differs from the solution.
std::optional<BoardCell> FirstWrongEntry(const DigitGrid& entry, const DigitGrid& solution);

// Every candidate of every open cell (no given, no entry), as pencil marks: the digits its row,
// column and box leave. Filled cells get none.
MarkGrid AllCandidates(const DigitGrid& given, const DigitGrid& entry);

}  // namespace gridon
