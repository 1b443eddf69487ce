// Tests of the clue-count index build: counts, order, empty counts, large counts, and a close
// asked for during start-up.
#include <gtest/gtest.h>

#include "LibraryFixture.h"
#include "library/LibraryLoader.h"

namespace gridon {
namespace {

using testing::FixtureLibrary;

TEST(ClueIndexTest, EveryPuzzleIsListedOnceUnderItsCountInAscendingOrder) {
  GameState state;
  state.Puzzles = FixtureLibrary();
  ASSERT_TRUE(BuildClueIndex(state));

  int total = 0;
  for (int c = 20; c <= 40; ++c) {
    const int count = state.ClueIndex(c, 0);
    total += count;
    for (int k = 1; k <= count; ++k) {
      const int n = state.ClueIndex(c, k);
      ASSERT_EQ(testing::MenuGivens(n), c);
      if (k > 1) {
        ASSERT_LT(state.ClueIndex(c, k - 1), n);
      }
    }
    EXPECT_EQ(state.ClueIndex(c, count + 1), 0);
  }
  EXPECT_EQ(total, kLibrarySize);
  // The fixture has no puzzle with 20 or 40 givens: those counts stay 0.
  EXPECT_EQ(state.ClueIndex(20, 0), 0);
  EXPECT_EQ(state.ClueIndex(40, 0), 0);
  EXPECT_EQ(state.ClueIndex(30, 0), 833);
}

TEST(ClueIndexTest, CountsOfThousandsAreHeldWhole) {
  GameState state;
  // Puzzles 1001..3500 have 31 givens (2500 of them), 3501..4500 have 30 (1000 of them).
  state.Puzzles = FixtureLibrary([](int n) {
    if (n > 1000 && n <= 3500) return 31;
    if (n > 3500 && n <= 4500) return 30;
    return 25 + n % 5;
  });
  ASSERT_TRUE(BuildClueIndex(state));
  EXPECT_EQ(state.ClueIndex(31, 0), 2500);
  EXPECT_EQ(state.ClueIndex(31, 1), 1001);
  EXPECT_EQ(state.ClueIndex(31, 2500), 3500);
  EXPECT_EQ(state.ClueIndex(30, 0), 1000);
  EXPECT_EQ(state.ClueIndex(30, 1), 3501);
}

TEST(ClueIndexTest, ACloseAskedForDuringStartUpStopsTheBuildAfterTheFirstPuzzle) {
  GameState state;
  state.Puzzles = FixtureLibrary();
  state.QuitFlag = true;
  EXPECT_FALSE(BuildClueIndex(state)) << "the caller ends the program";
  int total = 0;
  for (int c = 20; c <= 40; ++c) total += state.ClueIndex(c, 0);
  EXPECT_EQ(total, 1);
  EXPECT_EQ(state.ClueIndex(testing::MenuGivens(1), 1), 1);
}

}  // namespace
}  // namespace gridon
