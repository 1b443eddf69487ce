// Hints from the player's board, the first wrong entry, and every candidate of a board.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "solver/Step.h"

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
  // far as its houses allow; a cell whose marks miss the solution's digit is read as if it had
  // none. Cells without marks hold every candidate their houses allow.
  MarkGrid Marks{};
  DigitGrid Solution{};
};

enum class HintKind {
  Step,     // the next step: a placement, with the eliminations that lead to it
  Mistake,  // an entry differs from the solution: Cells holds the first such cell
  Solved,   // every cell is filled and right: nothing to hint
};

struct Hint {
  HintKind Kind = HintKind::Solved;
  // The first stage: the technique and where, "Box 5: a hidden single"; for a mistake, "There
  // is a mistake on the board".
  std::string Brief;
  // The second stage: the whole reasoning, the eliminations before the placement included.
  std::string Sentence;
  // The cells to outline: those the steps are about, the placement's cell last.
  std::vector<BoardCell> Cells;
  // The placement the hint leads to (for Kind::Step).
  BoardCell Cell;
  int Digit = 0;
  // The steps behind the hint, in order; the last one makes the placement.
  std::vector<Step> Steps;
};

// The hint for the player's board: a wrong entry first; otherwise the easiest path of steps
// that ends in one placement, keeping only the eliminating steps the placement builds on.
Hint MakeHint(const HintBoard& board);

// Whether the board's solution is a whole grid that keeps the rules and the givens; a board
// being entered has none, and nothing may then be judged or tried against it.
bool SolutionFitsBoard(const HintBoard& board);

// The first entry, reading row by row from the top left, that differs from the solution.
std::optional<BoardCell> FirstWrongEntry(const DigitGrid& entry, const DigitGrid& solution);

// Every candidate of every open cell (no given, no entry), as pencil marks: the digits its row,
// column and box leave. Filled cells get none.
MarkGrid AllCandidates(const DigitGrid& given, const DigitGrid& entry);

}  // namespace gridon
