// Back to Last Right Board without a display: the walk back through the history, and what it
// does when the history holds no right board of this game.
#include <gtest/gtest.h>

#include <memory>

#include "PlayerFixture.h"
#include "player/RightBoard.h"

namespace gridon {
namespace {

using testing::GameInPlay;

// GameInPlay() has a right entry at (2, 0) and a wrong one at (3, 0).
UndoStep CellStep(int x, int y, int oldEntry, int newEntry) {
  return UndoStep{{static_cast<std::int8_t>(x), static_cast<std::int8_t>(y),
                   static_cast<std::int8_t>(oldEntry), static_cast<std::int8_t>(newEntry), 0, 0},
                  nullptr,
                  {}};
}

TEST(RightBoardTest, NothingToDoOnABoardWithNoWrongEntry) {
  GameSnapshot right = GameInPlay().Game;
  right.Entry[3][0] = right.Solution[3][0];
  EXPECT_FALSE(LastRightBoard(UndoHistory{}, right));
}

TEST(RightBoardTest, WalksBackToTheLatestRightPointKeepingTheCursorTimeAndHints) {
  GameSnapshot now = GameInPlay().Game;
  now.Entry[0][8] = now.Solution[0][8];  // a right entry made after the mistake
  now.ElapsedSeconds = 77;
  now.HintsUsed = 3;
  UndoHistory history;
  history.Record(CellStep(2, 0, 0, 4));                   // right
  history.Record(CellStep(3, 0, 0, 5));                   // the mistake
  history.Record(CellStep(0, 8, 0, now.Solution[0][8]));  // right, after it
  const auto right = LastRightBoard(history, now);
  ASSERT_TRUE(right);
  EXPECT_EQ(right->Entry[2][0], 4);
  EXPECT_EQ(right->Entry[3][0], 0);
  EXPECT_EQ(right->Entry[0][8], 0) << "taken back as undo would";
  EXPECT_EQ(right->Outcome, Verdict::Open);
  EXPECT_EQ(right->CursorX, now.CursorX);
  EXPECT_EQ(right->ElapsedSeconds, 77);
  EXPECT_EQ(right->HintsUsed, 3);
}

// A wrong digit written with Remove Marks on Entry took its mark out of its peers; walking back
// past it puts those marks back, as undo does.
TEST(RightBoardTest, WalkingBackPutsBackTheMarksAWrongDigitRemoved) {
  GameSnapshot now = GameInPlay().Game;
  const int wrong = now.Entry[3][0];
  ASSERT_NE(wrong, now.Solution[3][0]);
  const auto bit = static_cast<std::uint16_t>(1u << (wrong - 1));
  now.Marks[3][5] &= static_cast<std::uint16_t>(~bit);  // a peer in its column
  UndoStep step = CellStep(3, 0, 0, wrong);
  step.PeerMarksCleared.set(3 * 9 + 5);
  UndoHistory history;
  history.Record(std::move(step));
  const auto right = LastRightBoard(history, now);
  ASSERT_TRUE(right);
  EXPECT_EQ(right->Entry[3][0], 0);
  EXPECT_EQ(right->Marks[3][5] & bit, bit);
}

TEST(RightBoardTest, AMistakeOlderThanTheGamesHistoryIsClearedInstead) {
  const GameSnapshot now = GameInPlay().Game;
  UndoHistory history;
  // The game was resumed with its mistake: the history starts with the whole game.
  auto resumed = std::make_unique<GameChange>();
  resumed->After = now;
  history.Record(UndoStep{{}, std::move(resumed), {}});
  const auto right = LastRightBoard(history, now);
  ASSERT_TRUE(right);
  EXPECT_EQ(right->Entry[3][0], 0) << "the wrong entry is cleared";
  EXPECT_EQ(right->Entry[2][0], 4) << "the right one stays";
  EXPECT_EQ(right->Marks, now.Marks);
  EXPECT_FALSE(HasWrongEntry(*right));
}

}  // namespace
}  // namespace gridon
