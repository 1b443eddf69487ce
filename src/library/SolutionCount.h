// Counting the solutions of a puzzle's givens, to tell whether a puzzle can be judged fairly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gridon {

// The number of solutions of the givens (the letters) of a puzzle line of 81 puzzle
// characters, counting no further than `limit`.
int CountSolutions(std::string_view line, int limit = 2);

// The same count; when it finds a solution, `solved` becomes the first one found as a puzzle
// line: the givens' letters as they stand and the solution's digit "1".."9" in every other cell.
// Left alone when there is none.
int CountSolutions(std::string_view line, int limit, std::string& solved);

// A count with the size of the search that reached it: the cells or places it had to guess,
// which no text may drive beyond a small number.
struct SolutionSearch {
  int Solutions = 0;
  std::int64_t Guesses = 0;
};
SolutionSearch CountSolutionsWithGuesses(std::string_view line, int limit = 2);

}  // namespace gridon
