// The puzzle line of a generated puzzle: the one place that turns a solution and its givens into
// characters, shared by the puzzle-set writer and the batch generator.
#pragma once

#include <string>

#include "core/GameState.h"
#include "library/PuzzleLine.h"

namespace gridon {

// The character of cell (x, y): the letter of its digit when it is a given, else its digit.
inline char BoardCellCharacter(const GameState& state, int x, int y) {
  return CellCharacter(state.Entry[x][y], state.Given[x][y] != 0);
}

// The 81 characters of a puzzle line, column by column, without the line end.
inline std::string PuzzleLineOf(const DigitGrid& solution, const DigitGrid& given) {
  std::string line;
  line.reserve(kPuzzleLineLength);
  for (int x = 0; x <= 8; ++x) {
    for (int y = 0; y <= 8; ++y) line.push_back(CellCharacter(solution[x][y], given[x][y] != 0));
  }
  return line;
}

// The puzzle line of the board the step search leaves.
inline std::string BoardLine(const GameState& state) {
  return PuzzleLineOf(state.Entry, state.Given);
}

}  // namespace gridon
