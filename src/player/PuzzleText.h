// Puzzles as people exchange them as text: reading the forms they paste, writing the common
// 81-character form.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/GameState.h"

namespace gridon {

// Longer texts are refused before they are read. Whitespace does not count towards the
// characters (a puzzle padded with blank lines or spaces is still a puzzle), only towards the
// bytes, whose bound keeps the reading short; a drawn grid with room to spare is far shorter.
inline constexpr std::size_t kMostPuzzleTextBytes = 1024 * 1024;
inline constexpr std::size_t kMostPuzzleTextCharacters = 16 * 1024;

enum class PuzzleTextFault { None, NotAPuzzle, ClashingGivens, NoSolution, ManySolutions };

struct PuzzleTextRead {
  PuzzleTextFault Fault = PuzzleTextFault::NotAPuzzle;
  // For a fault, one sentence for the player that says which fault it is and where.
  std::string Message;
  DigitGrid Given{};
  // The one solution of the givens, when Fault is None.
  DigitGrid Solution{};
};

// Reads a puzzle from text in any of these forms:
// - 81 cells row by row, the top row first and each row left to right: "1".."9" for a given,
//   "." or "0" for an empty cell; whitespace, line ends and the lines of a drawn grid ("|", "-",
//   "+") may stand anywhere between cells, so a 9-line grid reads too (a text of nine lines
//   that hold cells must then have nine cells in each);
// - a puzzle line of the game's library: 81 characters column by column, "A".."I" for givens
//   and "1".."9" for the other cells' solution; whitespace around it is ignored.
// A puzzle needs at least one empty cell, givens that do not clash and exactly one solution.
PuzzleTextRead ReadPuzzleText(std::string_view text);

// The refusal ReadPuzzleText gives a text of `bytes` bytes, more than kMostPuzzleTextBytes,
// for a text whose size is known before it is read.
PuzzleTextRead RefuseLongPuzzleText(std::size_t bytes);

// The common exchange form: 81 characters row by row, digits for givens and "." elsewhere.
std::string FormatPuzzleText(const DigitGrid& given);

}  // namespace gridon
