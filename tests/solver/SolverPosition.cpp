// Hand-built solver boards from a short text.
#include "SolverPosition.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace gridon::testing {

// Only the shape "r?c?" is checked: exactly four characters with 'r' first and 'c' third, and
// anything else throws invalid_argument.
int CellOf(std::string_view name) {
  if (name.size() != 4 || name[0] != 'r' || name[2] != 'c') {
    throw std::invalid_argument("not a cell: " + std::string(name));
  }
  // CellAt takes the column before the row (the wording test reads CellAt(5, 3) as "row 4, column
  // 6"), so "r2c3" becomes CellAt(2, 1).
  return CellAt(name[3] - '1', name[1] - '1');
}

// Tokens apply left to right, and a later token overrides an earlier one for the same cell. In
// "3@r5c1,r2c5 r5c1=13", the "@" token keeps 3 at r5c1, and then "=" replaces r5c1's candidates
// with exactly 1 and 3.
SolverGrid Position(std::string_view changes) {
  SolverGrid grid;
  grid.Candidates.fill(kAllDigits);
  std::istringstream tokens{std::string(changes)};
  std::string token;
  while (tokens >> token) {
    // A digit token is one character, then '@', then a comma list of cell names.
    if (token.size() > 2 && token[1] == '@') {
      const int d = token[0] - '0';
      // The digit is first cleared from the whole board and then added back only in the listed
      // cells; each listed cell keeps its other candidates.
      for (int t = 0; t < 81; ++t) grid.Eliminate(t, d);
      std::istringstream cells(token.substr(2));
      std::string cell;
      while (std::getline(cells, cell, ',')) {
        grid.Candidates[static_cast<std::size_t>(CellOf(cell))] |= DigitBit(d);
      }
    } else if (token.size() > 5 && token[4] == '=') {
      DigitSet digits = 0;
      for (const char c : token.substr(5)) digits |= DigitBit(c - '0');
      grid.Candidates[static_cast<std::size_t>(CellOf(token.substr(0, 4)))] = digits;
    } else if (token.size() == 6 && token[4] == ':') {
      // Place is used instead of a plain write, so the placed digit also leaves the cell's row,
      // column and box.
      grid.Place(CellOf(token.substr(0, 4)), token[5] - '0');
    } else {
      throw std::invalid_argument("not a position token: " + token);
    }
  }
  return grid;
}

// The items are taken by value, so the caller's vector is not reordered. An empty list gives "",
// which the table tests use for a step with no placements or no eliminations.
std::string CandidatesText(std::vector<Candidate> items) {
  std::sort(items.begin(), items.end(), [](Candidate a, Candidate b) {
    const auto key = [](Candidate c) {
      // The key sorts by reading order and then by digit within a cell. For example, 9r2c3 gives
      // (1*9+2)*10+9 = 119, 7r2c7 gives 157 and 8r2c7 gives 158, which yields "9r2c3 7r2c7 8r2c7".
      return (CellRow(c.Cell) * 9 + CellColumn(c.Cell)) * 10 + c.Digit;
    };
    return key(a) < key(b);
  });
  std::string text;
  for (const Candidate& c : items) {
    // Entries are separated by single spaces, with none at either end.
    if (!text.empty()) text += ' ';
    text += std::to_string(c.Digit) + "r" + std::to_string(CellRow(c.Cell) + 1) + "c" +
            std::to_string(CellColumn(c.Cell) + 1);
  }
  return text;
}

}  // namespace gridon::testing
