// Tests of the deal meeting play and other deals inside the events that drawing lets run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/Play.h"
#include "core/Geometry.h"
#include "deal/Deal.h"
#include "deal/DealFixture.h"

namespace gridon::testing {
namespace {

class DealNestingTest : public DealTest {
 protected:
  // Two puzzles are listed under 36 givens, the second with its digits moved on by 5. A pick of
  // 0.0 deals puzzle 1 and 0.9 deals puzzle 2 (0.9 * 2 + 1 = 2.8), each with a different solution.
  DealNestingTest() {
    AddPuzzle(36, 1, FixtureLine(36));
    AddPuzzle(36, 2, FixtureLine(36, 5));
  }

  void Deal(float pick = 0.0f) {
    // The pick draw is followed by sixteen order draws, all 0.5.
    ScriptedDraws draws(DealDrawsOf(pick, 0.5f));
    DealNewPuzzle(state, window, window, draws, clock);
  }

  void Click(int x, int y) {
    MouseDown(state, window, 1, 0, static_cast<float>(CellEdge(x) + 20),
              static_cast<float>(CellEdge(y) + 20));
  }

  void Type(int digit) {
    int charCode = '0' + digit;
    KeyPress(state, window, charCode);
  }

  // Fills every empty cell with its solution, by clicks and digit keys, leaving out `left` cells
  // at the end of the walk.
  void TypeSolution(int left = 0) {
    std::vector<std::pair<int, int>> empty;
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (state.Entry[x][y] == 0) empty.emplace_back(x, y);
      }
    }
    // Written as i + left < size, so leaving out more cells than there are runs no loop at all,
    // without an unsigned wrap.
    for (std::size_t i = 0; i + left < empty.size(); ++i) {
      Click(empty[i].first, empty[i].second);
      Type(state.Solution[empty[i].first][empty[i].second]);
    }
  }

  std::pair<int, int> FirstEmptyCell() const {
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (state.Entry[x][y] == 0) return {x, y};
      }
    }
    return {-1, -1};
  }

  // Runs `second` at the second time events are let run from now.
  void OnSecondLetEventsRun(std::function<void()> second) {
    // The first LetEventsRun only puts second in place, so second runs at the next LetEventsRun
    // and stays set for any after it.
    window.OnLetEventsRun = [this, second = std::move(second)] { window.OnLetEventsRun = second; };
  }

  int CallsTo(const std::string& name) const {
    return static_cast<int>(window.CallsNamed(name).size());
  }

  // A fresh deal shows exactly its 36 givens with no entries, play open and the cursor at the
  // centre.
  void ExpectAFreshPuzzleInPlay() const {
    EXPECT_TRUE(state.Playing);
    EXPECT_EQ(state.Entry, state.Given);
    EXPECT_EQ(CountGivens(state), 36);
    EXPECT_EQ(state.CursorX, 4);
    EXPECT_EQ(state.CursorY, 4);
  }
};

TEST_F(DealNestingTest, AKeyWhileTheNewGridIsDrawnCannotFinishTheOldGame) {
  Deal();
  TypeSolution(1);
  ASSERT_TRUE(state.Playing);
  const auto [x, y] = FirstEmptyCell();
  Click(x, y);
  const int lastDigit = state.Solution[x][y];
  window.Calls.clear();

  int charCode = '0' + lastDigit;
  // The key is pressed while the new grid is being drawn. charCode is captured by reference, so
  // the test can see whether the key was swallowed.
  window.OnLetEventsRun = [&] { KeyPress(state, window, charCode); };
  Deal(0.9f);

  EXPECT_EQ(CallsTo("ShowSuccess"), 0);
  EXPECT_EQ(CallsTo("DrawCellMarked"), 0);
  EXPECT_EQ(charCode, '0' + lastDigit) << "a refused key goes on";
  ExpectAFreshPuzzleInPlay();
}

TEST_F(DealNestingTest, ADealWhileTheGridIsDrawnLeavesOneWholePuzzle) {
  window.OnLetEventsRun = [&] { Deal(0.9f); };
  Deal(0.0f);
  ExpectAFreshPuzzleInPlay();
  // 162 is 2 × 81: both the nested deal and the outer deal draw the whole grid.
  EXPECT_EQ(CallsTo("DrawCell"), 162);
  // The outer deal's puzzle is the one left, as it deals on its own.
  GameState alone = state;
  RecordingWindow quiet(alone);
  ScriptedDraws draws(DealDrawsOf(0.0f, 0.5f));
  DealNewPuzzle(alone, quiet, quiet, draws, clock);
  EXPECT_EQ(state.Solution, alone.Solution);
  EXPECT_EQ(state.Given, alone.Given);
}

TEST_F(DealNestingTest, KeysWhileTheNewCursorIsDrawnGoToTheNewPuzzle) {
  std::pair<int, int> typed;
  OnSecondLetEventsRun([&] {
    // The typed cell is saved so the checks after the deal can find it.
    typed = FirstEmptyCell();
    Click(typed.first, typed.second);
    Type(state.Solution[typed.first][typed.second]);
  });
  Deal(0.9f);
  EXPECT_TRUE(state.Playing);
  EXPECT_NE(state.Entry[typed.first][typed.second], 0);
  EXPECT_EQ(state.Entry[typed.first][typed.second], state.Solution[typed.first][typed.second]);
  EXPECT_EQ(state.CursorX, typed.first);
  EXPECT_EQ(state.CursorY, typed.second);
}

TEST_F(DealNestingTest, AGameFinishedWhileTheNewCursorIsDrawnIsNotReopened) {
  OnSecondLetEventsRun([&] { TypeSolution(); });
  Deal();
  EXPECT_EQ(CallsTo("ShowSuccess"), 1);
  EXPECT_FALSE(state.Playing);
  int charCode = '1';
  KeyPress(state, window, charCode);
  EXPECT_EQ(charCode, '1') << "keys after the end go on untouched";
}

TEST_F(DealNestingTest, ADealThatStopsWhileTheNewCursorIsDrawnLeavesPlayClosed) {
  OnSecondLetEventsRun([&] {
    window.Checked = {{30, true}};  // no puzzle has 30 givens
    Deal();
  });
  Deal();
  EXPECT_FALSE(state.Playing);
  // The stopped deal leaves both grids all zero, with no puzzle half dealt.
  EXPECT_EQ(state.Entry, DigitGrid{});
  EXPECT_EQ(state.Given, DigitGrid{});
}

TEST_F(DealNestingTest, ADealWhileALastDigitIsDrawnIsNotJudgedByThatDigit) {
  Deal();
  TypeSolution(1);
  const auto [x, y] = FirstEmptyCell();
  Click(x, y);
  window.Calls.clear();

  // The deal runs inside the drawing of the last digit, before that digit could be judged.
  window.OnLetEventsRun = [&] { Deal(0.9f); };
  Type(state.Solution[x][y]);

  EXPECT_EQ(CallsTo("ShowSuccess"), 0);
  EXPECT_EQ(CallsTo("DrawCellMarked"), 0);
  ExpectAFreshPuzzleInPlay();
}

TEST_F(DealNestingTest, ADealWhileAClickIsDrawnLeavesTheCursorOnTheNewCentre) {
  Deal();
  window.OnLetEventsRun = [&] { Deal(0.9f); };
  // The deal runs while the click's move is drawn, and it still ends with the cursor back at (4,
  // 4).
  Click(0, 8);
  ExpectAFreshPuzzleInPlay();
}

}  // namespace
}  // namespace gridon::testing
