// Making one puzzle of a given level (or whose hardest step is a given technique) and number of
// clues, from a seed. Callable from any thread: it shares nothing and can be stopped.
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>

#include "solver/Grading.h"
#include "solver/Levels.h"

namespace gridon {

// What to make.
struct PuzzleOrder {
  // The level the grader must give the puzzle; ignored when Hardest is set.
  gridon::Level Level = gridon::Level::Easy;
  // When set, the puzzle's hardest step must be this technique (a practice puzzle).
  std::optional<Technique> Hardest;
  // The number of givens, 17 to 80; 0 takes each puzzle as minimal as it comes (a practice
  // puzzle).
  int Clues = 30;
  // Random puzzles to try before giving up: a level that some numbers of clues cannot have
  // (a Fiendish puzzle with 70) must not run for ever.
  int MostAttempts = 20000;
};

// The lowest and highest number of givens an order may ask for: no puzzle with fewer than 17
// has one solution, and one with 81 leaves nothing to play.
inline constexpr int kFewestClues = 17;
inline constexpr int kMostClues = 80;

struct MadePuzzle {
  // A puzzle line: 81 cells column by column, "A".."I" for the givens and the solution's
  // "1".."9" in every other cell.
  std::string Line;
  // The grade GradePuzzleLine gives it.
  gridon::Grade Grade;
};

// A puzzle with exactly one solution, the order's number of givens, and the order's level as
// GradePuzzleLine gives it (or its hardest technique). The same order and seed make the same
// puzzle on every machine. Empty when `stop` was asked or MostAttempts random puzzles gave
// nothing that fits.
std::optional<MadePuzzle> MakePuzzle(const PuzzleOrder& order, std::uint64_t seed,
                                     std::stop_token stop = {});

// Whether a graded puzzle with `clues` givens fits the order.
bool FitsOrder(const PuzzleOrder& order, const Grade& grade, int clues);

}  // namespace gridon
