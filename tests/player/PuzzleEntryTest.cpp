// Tests of a puzzle entered by hand: when a board counts as one being entered, and the digit that
// may never fill its last cell.
#include <gtest/gtest.h>

#include "player/PlayerFixture.h"
#include "player/PuzzleEntry.h"

namespace gridon {
namespace {

TEST(PuzzleEntryTest, OnlyAnOpenBoardWithoutGivensIsBeingEnteredAndItsLastCellStaysOpen) {
  GameState state;
  state.Playing = true;
  EXPECT_TRUE(IsEnteringPuzzle(state));
  state.Playing = false;
  EXPECT_FALSE(IsEnteringPuzzle(state)) << "play closed";
  state.Playing = true;
  state.Given[3][3] = 4;
  EXPECT_FALSE(IsEnteringPuzzle(state)) << "a puzzle with a given";
  state.Given[3][3] = 0;

  // Every cell filled but (8, 8).
  state.Entry = testing::GridOfRows(testing::kSolutionRows);
  state.Entry[8][8] = 0;
  state.CursorX = 8;
  state.CursorY = 8;
  EXPECT_TRUE(FillsLastCellOfEntry(state, 9));
  EXPECT_FALSE(FillsLastCellOfEntry(state, 0)) << "a clear is always allowed";
  state.CursorX = 0;
  EXPECT_FALSE(FillsLastCellOfEntry(state, 5)) << "over another entry";
  state.Entry[0][8] = 0;
  EXPECT_FALSE(FillsLastCellOfEntry(state, 5)) << "two cells open";
  state.Given[1][1] = 7;
  state.Entry[0][8] = 3;
  state.CursorX = 8;
  EXPECT_FALSE(FillsLastCellOfEntry(state, 9)) << "a dealt game is judged as always";
}

TEST(PuzzleEntryTest, TheEntriesAreCheckedAsAPastedPuzzle) {
  GameState state;
  state.Entry = testing::GridOfRows(testing::kPuzzleRows);
  const PuzzleTextRead read = CheckEnteredPuzzle(state);
  ASSERT_EQ(read.Fault, PuzzleTextFault::None) << read.Message;
  EXPECT_EQ(read.Given, state.Entry);
  EXPECT_EQ(read.Solution, testing::GridOfRows(testing::kSolutionRows));
  state.Entry[1][0] = 5;  // beside the 5 at (0, 0)
  EXPECT_EQ(CheckEnteredPuzzle(state).Fault, PuzzleTextFault::ClashingGivens);
}

}  // namespace
}  // namespace gridon
