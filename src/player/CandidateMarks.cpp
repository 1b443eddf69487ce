// Filling the pencil marks with every candidate.
#include "player/CandidateMarks.h"

#include "solver/Hint.h"

namespace gridon {

// Works on a copy: only cells whose entry is 0 take their marks from AllCandidates, and entered
// cells keep theirs.
std::optional<GameSnapshot> WithEveryCandidateMarked(const GameSnapshot& game) {
  GameSnapshot filled = game;
  const MarkGrid candidates = AllCandidates(game.Given, game.Entry);
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      if (game.Entry[x][y] == 0) filled.Marks[x][y] = candidates[x][y];
    }
  }
  // Comparing the whole mark grid returns nothing when every open cell already held exactly its
  // candidates.
  if (filled.Marks == game.Marks) return std::nullopt;
  return filled;
}

}  // namespace gridon
