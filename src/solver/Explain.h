// A puzzle's whole solving path in words, one sentence a step.
#pragma once

#include <string>
#include <vector>

#include "core/GameState.h"

namespace gridon {

// The sentences of the path the grader takes for the givens whose one solution is `solution`,
// the easiest step first each time; a trial, where one is needed, is named as such.
std::vector<std::string> ExplainPuzzle(const DigitGrid& given, const DigitGrid& solution);

}  // namespace gridon
