// Counting the solutions of a puzzle's givens, to tell whether a puzzle can be judged fairly.
#pragma once

#include <string_view>

namespace gridon {

// The number of solutions of the givens (the letters) of a puzzle line of 81 puzzle
// characters, counting no further than `limit`.
int CountSolutions(std::string_view line, int limit = 2);

}  // namespace gridon
