// Hand-built solver boards from a short text, for the technique tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solver/SolverGrid.h"

namespace gridon::testing {

// A board of open cells with every candidate, changed by the tokens of `changes` in order:
// - "r2c3=47": the cell's candidates are exactly 4 and 7;
// - "r2c3:5": the cell is filled with 5, which leaves the cells that share a house with it;
// - "4@r2c3,r2c8,r5c3": digit 4 may go only in these cells.
SolverGrid Position(std::string_view changes);

// The cell of "r2c3".
int CellOf(std::string_view name);

// "4r5c3 4r9c8": digits in cells, in reading order.
std::string CandidatesText(std::vector<Candidate> items);

}  // namespace gridon::testing
