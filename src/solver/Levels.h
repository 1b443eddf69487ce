// The levels of difficulty, the level and weight of each technique, and their names.
#pragma once

#include <cstdint>
#include <string_view>

#include "solver/Step.h"

namespace gridon {

// A puzzle's level is the level of the hardest technique it needs when the easiest step at hand
// is always taken.
enum class Level : std::uint8_t {
  Ungraded = 0,  // not a puzzle that could be graded
  Easy = 1,      // singles
  Moderate = 2,  // locked candidates, pairs and triples
  Hard = 3,      // quads, fish, wings, single-digit patterns, unique rectangles
  Fiendish = 4,  // chains
  Trial = 5,     // nothing in the ladder applies at some point: the puzzle needs trial
};
inline constexpr int kLevelCount = 5;

// "Easy", "Moderate", "Hard", "Fiendish", "Trial"; "Ungraded" for Level::Ungraded.
std::string_view LevelName(Level level);

Level LevelOf(Technique technique);
// The technique's part of a puzzle's score: harder techniques weigh more.
int WeightOf(Technique technique);
// "hidden single", "X-Wing", "XY-chain": the technique's name in running text.
std::string_view TechniqueName(Technique technique);

}  // namespace gridon
