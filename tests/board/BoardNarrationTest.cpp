// Tests of what a screen reader is told as the play rules draw the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardNarration.h"
#include "board/Play.h"
#include "core/BoardDrawing.h"
#include "core/Geometry.h"
#include "support/SolutionGrid.h"

namespace gridon {
namespace {

using testing::SolutionDigit;

bool IsGivenCell(int x, int y) { return (x + 2 * y) % 3 == 0; }

// Writes down what the narration passes on, in order.
class RecordingListener : public NarrationListener {
 public:
  explicit RecordingListener(const BoardNarration& narration) : narration_(narration) {}
  void CellFocused(int x, int y) override { Heard.push_back("focus " + narration_.CellName(x, y)); }
  void CellChanged(int x, int y) override { Heard.push_back("now " + narration_.CellName(x, y)); }
  void VerdictChanged(const std::string& verdict) override {
    Heard.push_back("verdict " + verdict);
  }
  // Kept apart, so the names and the focus read as they do without them.
  void ChangeSaid(const std::string& words) override { Said.push_back(words); }

  std::vector<std::string> Take() { return std::exchange(Heard, {}); }
  std::vector<std::string> TakeSaid() { return std::exchange(Said, {}); }
  std::vector<std::string> Heard;
  std::vector<std::string> Said;

 private:
  const BoardNarration& narration_;
};

// Draws nothing; reports each drawing to the narration as the window does, and runs a scripted
// nested event where the drawing lets events run.
class NarratingBoard : public BoardDrawing {
 public:
  explicit NarratingBoard(BoardNarration& narration) : narration_(narration) {}
  void ClearSurface() override {}
  void DrawGrid() override {
    narration_.GridDrawn();
    LetEventsRun();
  }
  void DrawCell() override { narration_.CellDrawn(); }
  void DrawCursor() override {
    narration_.CursorDrawn();
    LetEventsRun();
  }
  void DrawCellMarked() override { narration_.CellMarkedDrawn(); }
  void ShowSuccess() override { narration_.SuccessShown(); }
  void LetEventsRun() override {
    if (auto nested = std::exchange(OnLetEventsRun, nullptr)) nested();
  }

  std::function<void()> OnLetEventsRun;

 private:
  BoardNarration& narration_;
};

// A board drawn as a deal draws it: every cell, then the cursor on (4, 4); 27 givens.
class BoardNarrationTest : public ::testing::Test {
 public:
  BoardNarrationTest() {
    ComputeCellRectangles(state);
    narration.SetListener(&listener);
    board.DrawGrid();
    for (state.CursorX = 0; state.CursorX < 9; ++state.CursorX) {
      for (state.CursorY = 0; state.CursorY < 9; ++state.CursorY) {
        const int x = state.CursorX;
        const int y = state.CursorY;
        state.Solution[x][y] = SolutionDigit(x, y);
        state.Given[x][y] = IsGivenCell(x, y) ? SolutionDigit(x, y) : 0;
        state.Entry[x][y] = state.Given[x][y];
        board.DrawCell();
      }
    }
    state.CursorX = 4;
    state.CursorY = 4;
    board.DrawCursor();
    state.Playing = true;
  }

  void Press(int x, int y, int digit) {
    while (state.CursorX != x || state.CursorY != y) {
      const int key = state.CursorX < x   ? kKeyRight
                      : state.CursorX > x ? kKeyLeft
                      : state.CursorY < y ? kKeyDown
                                          : kKeyUp;
      KeyDown(state, board, key, 0);
    }
    int charCode = '0' + digit;
    KeyPress(state, board, charCode);
  }

  // Every empty cell but `left` filled with its solution, without drawing.
  void FillAllBut(int leftX, int leftY) {
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (state.Given[x][y] == 0 && (x != leftX || y != leftY)) {
          state.Entry[x][y] = state.Solution[x][y];
        }
      }
    }
  }

  GameState state;
  BoardLook look;
  BoardNarration narration{state, look};
  RecordingListener listener{narration};
  NarratingBoard board{narration};
};

TEST_F(BoardNarrationTest, ADealtBoardNamesItsGivensAndFocusesTheCentre) {
  const auto heard = listener.Take();
  // Only the givens changed from the empty board, then the cursor came to the centre.
  ASSERT_EQ(heard.size(), 28u);
  EXPECT_EQ(heard.front(), "now row 1, column 1: 5, given");
  EXPECT_EQ(heard.back(), "focus row 5, column 5: 5, given");
  EXPECT_TRUE(narration.HasFocus());
  EXPECT_EQ(narration.CellName(1, 0), "row 1, column 2: empty");
  EXPECT_EQ(narration.Verdict(), "");
}

TEST_F(BoardNarrationTest, MovesReportTheNewCellAndEntriesTheCellsNewName) {
  listener.Take();
  KeyDown(state, board, kKeyRight, 0);
  KeyDown(state, board, kKeyUp, 0);
  EXPECT_EQ(listener.Take(), (std::vector<std::string>{"focus row 5, column 6: empty",
                                                       "focus row 4, column 6: empty"}));
  // A refused move says nothing; nor does a digit on a given.
  Press(0, 0, 3);
  listener.Take();
  KeyDown(state, board, kKeyLeft, 0);
  Press(0, 0, 3);
  EXPECT_EQ(listener.Take(), std::vector<std::string>{});

  Press(1, 0, 4);
  Press(1, 0, 7);
  Press(1, 0, 0);
  EXPECT_EQ(listener.Take(),
            (std::vector<std::string>{"focus row 1, column 2: empty", "now row 1, column 2: 4",
                                      "now row 1, column 2: 7", "now row 1, column 2: empty"}));
  // A mark drawn with its cell is read with it.
  state.Marks[1][0] = 0b100010;
  Press(1, 0, 0);
  EXPECT_EQ(listener.Take(), std::vector<std::string>{"now row 1, column 2: empty, marks 2 6"});
}

TEST_F(BoardNarrationTest, WhatPlayChangesInTheCursorCellIsSaidShortOnceTheCursorIsDrawn) {
  // The deal drew every cell with play closed: nothing of it is said.
  EXPECT_EQ(listener.TakeSaid(), std::vector<std::string>{});
  Press(1, 0, 4);
  Press(1, 0, 4);  // the same digit again draws nothing new
  Press(1, 0, 0);
  Press(1, 0, 0);
  EXPECT_EQ(listener.TakeSaid(), (std::vector<std::string>{"4", "cleared"}));

  // Marks are drawn through the cursor cell, as the player's tools draw them.
  state.Marks[1][0] = 1U << 2;
  board.DrawCell();
  board.DrawCursor();
  state.Marks[1][0] = 0;
  board.DrawCell();
  board.DrawCursor();
  EXPECT_EQ(listener.TakeSaid(), (std::vector<std::string>{"mark 3 on", "mark 3 off"}));

  // Said after the focus: a change drawn at a cell the cursor has just come to (an undo there)
  // is heard once the cursor is drawn on it.
  listener.Take();
  state.CursorX = 4;
  state.CursorY = 0;
  state.Entry[4][0] = 6;
  board.DrawCell();
  EXPECT_EQ(listener.TakeSaid(), std::vector<std::string>{});
  board.DrawCursor();
  EXPECT_EQ(listener.TakeSaid(), std::vector<std::string>{"6"});
  EXPECT_EQ(listener.Take().back(), "focus row 1, column 5: 6");
}

TEST_F(BoardNarrationTest, ADigitAskedForOnAGivenIsRefusedAloudOnlyInPlay) {
  Press(0, 0, 3);
  narration.CellInputAsked();
  EXPECT_EQ(listener.TakeSaid(), std::vector<std::string>{"given, unchanged"});
  Press(1, 0, 5);
  narration.CellInputAsked();
  EXPECT_EQ(listener.TakeSaid(), std::vector<std::string>{"5"});
  KeyDown(state, board, kKeyLeft, 0);
  state.Playing = false;
  narration.CellInputAsked();
  EXPECT_EQ(listener.TakeSaid(), std::vector<std::string>{});
}

TEST_F(BoardNarrationTest, ACellPutBackUnderAVerdictIsSaidOnlyAtTheCursor) {
  const CellLook before = LookOf(state, 1, 0, false);
  state.Entry[1][0] = 4;
  state.CursorX = 1;
  state.CursorY = 0;
  narration.CellRestoredAfterVerdict(1, 0, before);
  EXPECT_EQ(listener.TakeSaid(), std::vector<std::string>{"4"});
  narration.CellRestoredAfterVerdict(2, 0, LookOf(state, 2, 0, false));
  state.CursorX = 2;
  narration.CellRestoredAfterVerdict(1, 0, before);
  EXPECT_EQ(listener.TakeSaid(), std::vector<std::string>{});
}

TEST_F(BoardNarrationTest, TheBannerIsAnnouncedOnceAndANewGridWithdrawsIt) {
  FillAllBut(8, 0);
  listener.Take();
  // A second right digit arrives while the last one is drawn: both judge the full board.
  board.OnLetEventsRun = [this] { Press(8, 0, SolutionDigit(8, 0)); };
  Press(8, 0, SolutionDigit(8, 0));
  const auto heard = listener.Take();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), "verdict Solved");
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "verdict Solved"), 1);
  EXPECT_EQ(narration.Verdict(), "Solved");

  board.DrawGrid();
  EXPECT_EQ(listener.Take(), std::vector<std::string>{"verdict "});
  EXPECT_EQ(narration.Verdict(), "");
}

TEST_F(BoardNarrationTest, CrossesNameTheWrongCellsThenTheVerdictCountsThem) {
  FillAllBut(8, 0);
  state.Entry[1][0] = SolutionDigit(1, 0) % 9 + 1;
  state.Entry[0][1] = SolutionDigit(0, 1) % 9 + 1;
  listener.Take();
  board.OnLetEventsRun = [this] { Press(8, 0, SolutionDigit(8, 0) % 9 + 1); };
  Press(8, 0, SolutionDigit(8, 0) % 9 + 1);
  const auto heard = listener.Take();
  // The walk goes column by column; the verdict follows it.
  std::vector<std::string> crossed;
  std::copy_if(heard.begin(), heard.end(), std::back_inserter(crossed),
               [](const std::string& said) { return said.ends_with(", wrong"); });
  EXPECT_EQ(crossed, (std::vector<std::string>{"now row 2, column 1: 7, wrong",
                                               "now row 1, column 2: 4, wrong",
                                               "now row 1, column 9: 3, wrong"}));
  // The count, then where the crosses are, row by row.
  const std::string verdict =
      "Not solved: 3 wrong cells. Wrong: row 1, column 2; row 1, column 9; row 2, column 1";
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), "verdict " + verdict);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "verdict " + verdict), 1);

  // A click draws the old cursor cell plain and the crossed cell as the cursor: their crosses,
  // and their "wrong", are gone, while the verdict stands.
  MouseDown(state, board, 1, 0, static_cast<float>(CellEdge(1) + 20),
            static_cast<float>(CellEdge(0) + 20));
  EXPECT_EQ(listener.Take(),
            (std::vector<std::string>{"now row 1, column 9: 3", "now row 1, column 2: 4",
                                      "focus row 1, column 2: 4"}));
  EXPECT_EQ(narration.Verdict(), verdict);
  EXPECT_EQ(narration.CellName(0, 1), "row 2, column 1: 7, wrong");
}

TEST_F(BoardNarrationTest, WhileClashesShowAClashingEntryIsSaidAndNamedWithItsClash) {
  // The given 5 at row 1, column 1 is the only 5 of row 1, column 2 and box 1.
  Press(1, 0, 5);
  EXPECT_EQ(listener.TakeSaid(), std::vector<std::string>{"5"});
  EXPECT_EQ(narration.CellName(1, 0), "row 1, column 2: 5");
  look.ShowClashes = true;
  Press(1, 0, 0);
  Press(1, 0, 5);
  EXPECT_EQ(listener.TakeSaid(),
            (std::vector<std::string>{"cleared", "5, clashes with row 1, column 1"}));
  EXPECT_EQ(narration.CellName(1, 0), "row 1, column 2: 5, clashes with row 1, column 1");
  // The other cell of the clash carries it once it is drawn again, as its colour does.
  state.CursorX = 0;
  board.DrawCell();
  EXPECT_EQ(narration.CellName(0, 0), "row 1, column 1: 5, given, clashes with row 1, column 2");
  // A crossed-out board is drawn without clashes, and named without them.
  state.CursorX = 1;
  board.DrawCellMarked();
  EXPECT_EQ(narration.CellName(1, 0), "row 1, column 2: 5, wrong");
}

}  // namespace
}  // namespace gridon
