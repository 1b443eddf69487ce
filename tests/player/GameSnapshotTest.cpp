// The verdict a snapshot reads off the board.
#include <gtest/gtest.h>

#include "player/GameSnapshot.h"

namespace gridon {
namespace {

// A full valid grid: row y holds (x + 3y + y/3) mod 9, plus 1.
GameState SolvedBoard() {
  GameState state;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const int digit = (x + 3 * y + y / 3) % 9 + 1;
      state.Solution[x][y] = digit;
      state.Entry[x][y] = digit;
    }
  }
  return state;
}

TEST(GameSnapshotTest, VerdictFollowsPlayAndTheBoard) {
  struct Case {
    const char* name;
    bool playing;
    int emptyCells;
    bool oneWrong;
    Verdict expected;
  };
  const Case cases[] = {
      {"open game with holes", true, 5, false, Verdict::Open},
      {"full and right, banner up", false, 0, false, Verdict::Solved},
      {"full with a wrong cell, crosses up", false, 0, true, Verdict::Crossed},
      // Play closed over a board with holes: a deal's grid drawn before its puzzle was set.
      {"closed with holes", false, 3, false, Verdict::Open},
  };
  for (const Case& c : cases) {
    GameState state = SolvedBoard();
    state.Playing = c.playing;
    for (int k = 0; k < c.emptyCells; ++k) state.Entry[k][k] = 0;
    if (c.oneWrong) state.Entry[8][8] = state.Entry[8][8] % 9 + 1;
    state.CursorX = 2;
    state.CursorY = 7;
    state.Marks[1][1] = 0b101;
    const GameSnapshot game = CaptureGame(state);
    EXPECT_EQ(game.Outcome, c.expected) << c.name;
    EXPECT_EQ(game.Entry, state.Entry) << c.name;
    EXPECT_EQ(game.Marks, state.Marks) << c.name;
    EXPECT_EQ(game.CursorX, 2) << c.name;
    EXPECT_EQ(game.CursorY, 7) << c.name;
  }
}

}  // namespace
}  // namespace gridon
