// Steps in words, naming cells as the board's own descriptions do: "row 4, column 6", "box 5".
#pragma once

#include <string>

#include "solver/Step.h"

namespace gridon {

// "row 4, column 6" for cell t.
std::string CellName(int t);
// "row 4", "column 6", "box 5" (boxes counted across, then down).
std::string HouseName(int h);

// The whole step as one sentence: "In box 5, 7 can go only in row 4, column 6."
std::string DescribeStep(const Step& step);
// The step in short: where and which technique, "Box 5: a hidden single".
std::string BriefOfStep(const Step& step);
// The step short enough for a few lines, where its sentence runs long: the technique and what
// it places or takes out, "An XY-chain of 5 cells: 4 comes out of row 3, column 2".
std::string SummaryOfStep(const Step& step);

}  // namespace gridon
