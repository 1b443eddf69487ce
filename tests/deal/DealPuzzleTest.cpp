// Tests of a deal away from the board: the same puzzle, draws and reseed as the New Puzzle
// command, with nothing drawn and no game touched.
#include <gtest/gtest.h>

#include <vector>

#include "deal/Deal.h"
#include "deal/DealFixture.h"

namespace gridon::testing {
namespace {

class DealPuzzleTest : public DealTest {
 protected:
  DealPuzzleTest() {
    for (int n = 1; n <= 5; ++n) AddPuzzle(30, n, FixtureLine(30, n));
  }
};

TEST_F(DealPuzzleTest, GivesTheBoardTheNewPuzzleCommandDealsFromTheSameDraws) {
  // Draws across all thirds, so that every order differs from the identity.
  const std::vector<float> draws = {0.61f, 0.9f, 0.1f, 0.4f,  0.7f,  0.2f,  0.95f, 0.5f, 0.05f,
                                    0.35f, 0.8f, 0.6f, 0.15f, 0.45f, 0.99f, 0.3f,  0.66f};
  window.Checked = {{30, true}};
  ScriptedDraws boardDraws(draws);
  DealNewPuzzle(state, window, window, boardDraws, clock);

  const GameState before = state;
  ScriptedDraws detachedDraws(draws);
  const auto dealt = DealPuzzle(state.Puzzles, state.ClueIndex, 30, detachedDraws, clock);
  ASSERT_TRUE(dealt.has_value());
  EXPECT_EQ(dealt->Given, state.Given);
  EXPECT_EQ(dealt->Solution, state.Solution);
  EXPECT_EQ(dealt->PuzzleNumber, state.ClueIndex(30, 4));  // 0.61 * 5 + 1 = 4
  // One pick, one reseed from the same clock, sixteen order draws: step for step.
  EXPECT_EQ(detachedDraws.Log, boardDraws.Log);
  EXPECT_EQ(detachedDraws.Seeds, boardDraws.Seeds);
  // Nothing of the game changed.
  EXPECT_EQ(state.Entry, before.Entry);
  EXPECT_EQ(state.CursorX, before.CursorX);
}

TEST_F(DealPuzzleTest, DealsNothingWithoutAUsablePuzzle) {
  ScriptedDraws draws;
  EXPECT_FALSE(DealPuzzle(state.Puzzles, state.ClueIndex, 31, draws, clock).has_value());
  EXPECT_TRUE(draws.Log.empty()) << "no puzzle, no draw";

  // An index entry naming a line the library does not hold.
  state.ClueIndex.Add(32, 9999);
  EXPECT_FALSE(DealPuzzle(state.Puzzles, state.ClueIndex, 32, draws, clock).has_value());
}

}  // namespace
}  // namespace gridon::testing
