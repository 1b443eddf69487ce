// A puzzle sheet dealt from the library: its puzzles, their solutions and its own random source.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/LibraryFixture.h"
#include "library/PuzzleLine.h"
#include "library/SolutionCount.h"
#include "print/PuzzleSheet.h"
#include "support/FixedClock.h"

namespace gridon {
namespace {

// The puzzle line of a dealt puzzle: letters for its givens.
std::string LineOf(const DealtPuzzle& puzzle) {
  std::string line;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      line += CellCharacter(puzzle.Solution[x][y], puzzle.Given[x][y] != 0);
    }
  }
  return line;
}

class PuzzleSheetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    library_ = new GameState;
    library_->Puzzles = testing::FixtureLibrary();
    for (int n = 1; n <= kLibrarySize; ++n) {
      library_->ClueIndex.Add(ClueCount(library_->Puzzles[static_cast<std::size_t>(n)]), n);
    }
  }
  static void TearDownTestSuite() { delete library_; }

  static GameState* library_;
  testing::FixedClock clock_;
};

GameState* PuzzleSheetTest::library_ = nullptr;

TEST_F(PuzzleSheetTest, EveryPuzzleHasTheGivensAskedForAndOneSolution) {
  RandomSource random;
  const auto sheet =
      DealPuzzleSheet(library_->Puzzles, library_->ClueIndex, 27, 12, random, clock_);
  ASSERT_TRUE(sheet.has_value());
  ASSERT_EQ(sheet->size(), 12U);
  for (const DealtPuzzle& puzzle : *sheet) {
    const std::string line = LineOf(puzzle);
    EXPECT_EQ(ClueCount(line), 27) << line;
    EXPECT_EQ(CountSolutions(line), 1) << line;
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (puzzle.Given[x][y] != 0) {
          EXPECT_EQ(puzzle.Given[x][y], puzzle.Solution[x][y]);
        }
      }
    }
  }
}

TEST_F(PuzzleSheetTest, EachPuzzleHasItsOwnDisguiseAndEachSheetDiffers) {
  RandomSource random;
  const auto first = DealPuzzleSheet(library_->Puzzles, library_->ClueIndex, 30, 6, random, clock_);
  // The same clock reading: the source's own state still makes the next sheet differ.
  const auto second =
      DealPuzzleSheet(library_->Puzzles, library_->ClueIndex, 30, 6, random, clock_);
  ASSERT_TRUE(first && second);
  for (std::size_t k = 0; k < 6; ++k) {
    for (std::size_t j = 0; j < k; ++j) EXPECT_NE((*first)[k].Given, (*first)[j].Given);
    EXPECT_NE((*first)[k].Given, (*second)[k].Given);
  }
  // From the same state and the same clock, the same sheet: nothing else feeds it.
  RandomSource again;
  const auto replay = DealPuzzleSheet(library_->Puzzles, library_->ClueIndex, 30, 6, again, clock_);
  ASSERT_TRUE(replay);
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ((*replay)[k].Solution, (*first)[k].Solution);
}

TEST_F(PuzzleSheetTest, NoSheetWhenTheLibraryHasNoSuchPuzzle) {
  RandomSource random;
  EXPECT_FALSE(DealPuzzleSheet(library_->Puzzles, library_->ClueIndex, 24, 6, random, clock_));
}

}  // namespace
}  // namespace gridon
