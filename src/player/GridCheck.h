// Checks of a digit grid of givens: two cells of one column, row or block that hold the same
// digit, named as a player counts rows and columns, and the number of its solutions.
#pragma once

#include <optional>
#include <string>

#include "core/GameState.h"

namespace gridon {

// Two cells that share a column, row or block and hold the same digit; First comes before
// Second in reading order (row by row, left to right).
struct CellClash {
  int FirstX = 0;
  int FirstY = 0;
  int SecondX = 0;
  int SecondY = 0;
  int Digit = 0;
};

// The first clash in reading order among the digits 1..9 of `grid` (0 is empty and never
// clashes): the one whose second cell comes first, and for that cell the earliest partner.
std::optional<CellClash> FindFirstClash(const DigitGrid& grid);

// "row 2, column 5 and row 2, column 8 both hold 7": rows and columns counted from 1.
std::string DescribeClash(const CellClash& clash);

// The number of solutions of the givens in `given` (digits 1..9; 0 is not given), counting no
// further than 2; when there is one, `solution` becomes the first found.
int CountGridSolutions(const DigitGrid& given, DigitGrid& solution);

// "row 3, column 1", counted from 1.
std::string NameCell(int x, int y);

}  // namespace gridon
