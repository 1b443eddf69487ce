// Tests of the words for a step over the whole board: back to a right board, filled marks, and
// their undo and redo.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/BoardChange.h"

namespace gridon {
namespace {

// Givens 1 in (0, 0) and 2 in (1, 0); entries 3, 4 and 5 in (2, 0), (3, 0) and (4, 0).
BoardContents Played() {
  BoardContents board;
  board.Given[0][0] = board.Entry[0][0] = 1;
  board.Given[1][0] = board.Entry[1][0] = 2;
  board.Entry[2][0] = 3;
  board.Entry[3][0] = 4;
  board.Entry[4][0] = 5;
  return board;
}

TEST(BoardChangeTest, SaysWhatTheStepTookBackOrBroughtAndNothingOfAnotherGame) {
  struct Case {
    const char* Said;
    std::function<void(BoardContents&)> Change;
  };
  const Case cases[] = {
      {"no change", [](BoardContents&) {}},
      {"3 entries taken back",
       [](BoardContents& b) { b.Entry[2][0] = b.Entry[3][0] = b.Entry[4][0] = 0; }},
      {"1 entry taken back", [](BoardContents& b) { b.Entry[4][0] = 0; }},
      {"1 entry put back", [](BoardContents& b) { b.Entry[5][5] = 9; }},
      {"2 entries changed", [](BoardContents& b) { b.Entry[2][0] = b.Entry[3][0] = 8; }},
      {"1 entry taken back, 1 entry changed",
       [](BoardContents& b) {
         b.Entry[2][0] = 0;
         b.Entry[3][0] = 7;
       }},
      // Marks count only where they show: in an empty cell.
      {"pencil marks added in 2 cells",
       [](BoardContents& b) {
         b.Marks[5][5] = 0b11;
         b.Marks[6][5] = 0b100;
         b.Marks[2][0] = 0b1;  // under the entry 3
       }},
      // A cell whose entry went shows its marks again: that is the entry taken back.
      {"1 entry taken back",
       [](BoardContents& b) {
         b.Entry[2][0] = 0;
         b.Marks[2][0] = 0b1;
       }},
      // Another game is told by its own deal.
      {"", [](BoardContents& b) { b.Given[8][8] = b.Entry[8][8] = 4; }},
  };
  for (const Case& c : cases) {
    BoardContents after = Played();
    c.Change(after);
    EXPECT_EQ(DescribeBoardChange(Played(), after), c.Said);
  }
}

TEST(BoardChangeTest, FilledMarksAndTheirUndoAreSaid) {
  BoardContents filled = Played();
  for (int x = 5; x < 9; ++x) filled.Marks[x][0] = 0b110000000;
  EXPECT_EQ(DescribeBoardChange(Played(), filled), "pencil marks added in 4 cells");
  EXPECT_EQ(DescribeBoardChange(filled, Played()), "pencil marks removed from 4 cells");
}

TEST(BoardChangeTest, TheContentsAreTheBoardsGivensEntriesAndMarks) {
  GameState state;
  state.Given[1][2] = state.Entry[1][2] = 6;
  state.Entry[3][4] = 2;
  state.Marks[5][6] = 0b101;
  state.Solution[0][0] = 9;  // never part of what the board shows
  const BoardContents contents = ContentsOf(state);
  EXPECT_EQ(contents.Given, state.Given);
  EXPECT_EQ(contents.Entry, state.Entry);
  EXPECT_EQ(contents.Marks, state.Marks);
}

}  // namespace
}  // namespace gridon
