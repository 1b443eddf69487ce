// One game as a whole: what undoing a deal brings back and what the saved game keeps.
#pragma once

#include <cstdint>

#include "core/GameState.h"

namespace gridon {

// How the game on the board stands.
enum class Verdict {
  // Play is open: the board is not yet full, or a verdict was undone.
  Open,
  // Every cell right: the success banner is up.
  Solved,
  // Full with wrong cells: they are crossed out.
  Crossed,
};

struct GameSnapshot {
  DigitGrid Given{};
  DigitGrid Solution{};
  DigitGrid Entry{};
  MarkGrid Marks{};
  std::int32_t CursorX = 4;
  std::int32_t CursorY = 4;
  Verdict Outcome = Verdict::Open;
  // The game's clock, in whole seconds of play.
  std::int64_t ElapsedSeconds = 0;
  // The hints the player asked for in this game.
  std::int32_t HintsUsed = 0;

  bool operator==(const GameSnapshot&) const = default;
};

// How many cells of `given` hold a given: the puzzle's number of clues.
int CountGivens(const DigitGrid& given);
// Whether every cell holds a digit.
bool IsFull(const DigitGrid& entry);

// The game on the board now; its verdict follows from Playing and the board.
GameSnapshot CaptureGame(const GameState& state);

}  // namespace gridon
