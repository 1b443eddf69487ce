// Tests of the step search in the window: the finished puzzle, the redraw points and a close
// request during a yield.
#include <gtest/gtest.h>

#include <bitset>
#include <vector>

#include "GeneratorTestSupport.h"
#include "SudokuChecks.h"
#include "core/GameState.h"
#include "core/RandomSource.h"
#include "generator/StepSearch.h"
#include "support/RecordingWindow.h"

namespace gridon {
namespace {

using testing::CountGivens;
using testing::CountSolutions;
using testing::IsFullValidGrid;
using testing::RecordingWindow;
using Call = RecordingWindow::Call;

// The 81 cells in drawing order, with the cursor at each.
std::vector<Call> WholeBoardDrawn() {
  std::vector<Call> calls;
  // Cells come column by column, x outer and y inner: (0,0), (0,1) … (0,8), then (1,0); the tests
  // compare whole call lists, so this order must match exactly.
  for (int x = 0; x <= 8; ++x) {
    for (int y = 0; y <= 8; ++y) calls.push_back({"DrawCell", x, y});
  }
  return calls;
}

// Window is built from State, and members are initialised in declaration order, so State has to
// stay declared first.
struct Generation {
  GameState State;
  RecordingWindow Window{State};
  RandomSource Random;
};

// The numbers above stand for the cases their names promise.
TEST(PuzzleGeneratorTest, FirstPairOfTheKnownNumbersNamesCell0Or80) {
  // Restarts the source with -n and draws cell numbers (81 times a draw, truncated) until 80
  // different cells have appeared; the cell named by the next draw is returned.
  const auto firstCell = [](int n) {
    RandomSource random;
    random.Restart(-n);
    std::bitset<81> seen;
    while (seen.count() < 80) seen.set(static_cast<std::size_t>(81.0 * double(random.Draw())));
    return static_cast<int>(81.0 * static_cast<double>(random.Draw()));
  };
  EXPECT_EQ(firstCell(testing::kFirstPairOnCell80), 80);
  EXPECT_EQ(firstCell(testing::kFirstPairOnCell0), 0);
}

TEST(PuzzleGeneratorTest, SameNumberSameBoardWhateverRanBetween) {
  Generation g;
  GeneratePuzzle(g.State, g.Window, g.Window, g.Random, testing::kShortSearch);
  const DigitGrid entry = g.State.Entry;
  const DigitGrid given = g.State.Given;

  GeneratePuzzle(g.State, g.Window, g.Window, g.Random, testing::kFirstPairOnCell0);
  for (int i = 0; i < 1000; ++i) g.Random.Draw();
  g.Random.SeedFromClock(123.0f);
  // Makes sure the run in between really left another board, so the equality checks that follow
  // show the board was rebuilt and not merely left standing.
  ASSERT_NE(g.State.Given, given);

  GeneratePuzzle(g.State, g.Window, g.Window, g.Random, testing::kShortSearch);
  EXPECT_EQ(g.State.Entry, entry);
  EXPECT_EQ(g.State.Given, given);
}

TEST(PuzzleGeneratorTest, TitleNamesThePuzzleAndStaysAfterwards) {
  Generation g;
  GeneratePuzzle(g.State, g.Window, g.Window, g.Random, 7);
  EXPECT_EQ(g.Window.Title, "Gridon 1.0 - #7");
  EXPECT_EQ(g.Window.CallsNamed("SetTitle").size(), 1u);
}

class FinishedPuzzle : public ::testing::TestWithParam<int> {};

TEST_P(FinishedPuzzle, HasExactlyOneSolutionLeftInEntry) {
  Generation g;
  // Solution and Playing are set beforehand so that the last two checks can show the generator
  // leaves both untouched.
  g.State.Solution[4][4] = 7;
  g.State.Playing = true;
  const DigitGrid solutionBefore = g.State.Solution;

  const GenerationCounts counts = GeneratePuzzle(g.State, g.Window, g.Window, g.Random, GetParam());

  ASSERT_TRUE(counts.Finished);
  EXPECT_TRUE(IsFullValidGrid(g.State.Entry));
  for (int x = 0; x <= 8; ++x) {
    for (int y = 0; y <= 8; ++y) {
      if (g.State.Given[x][y] != 0) {
        EXPECT_EQ(g.State.Given[x][y], g.State.Entry[x][y]);
      }
    }
  }
  EXPECT_EQ(g.State.Given[0][0], 0);
  EXPECT_EQ(g.State.Given[8][8], 0);
  EXPECT_GE(counts.SolutionsMet, 1);
  // Each solution met during the search is expected to add one given, so the number of givens
  // equals SolutionsMet.
  EXPECT_EQ(CountGivens(g.State.Given), counts.SolutionsMet);
  // Entry is a solution of the givens (checked above), so it is the only one.
  EXPECT_EQ(CountSolutions(g.State.Given), 1);
  EXPECT_EQ(g.State.CursorX, 0);
  EXPECT_EQ(g.State.CursorY, 0);
  EXPECT_EQ(g.State.Solution, solutionBefore);
  EXPECT_TRUE(g.State.Playing);
}

INSTANTIATE_TEST_SUITE_P(Puzzles, FinishedPuzzle,
                         ::testing::Values(1, testing::kOneRedraw, testing::kShortSearch, 21, 25,
                                           testing::kFirstPairOnCell80));

TEST(PuzzleGeneratorTest, ShortSearchDrawsOnlyTheEmptyBoardAndTheFirstGiven) {
  Generation g;
  const GenerationCounts counts =
      GeneratePuzzle(g.State, g.Window, g.Window, g.Random, testing::kShortSearch);
  // Below 100,000 steps no yield happens, so the call list holds only the set-up drawing.
  ASSERT_LT(counts.Steps, 100000);

  std::vector<Call> expected = {{"SetTitle", 0, 0}};
  const std::vector<Call> board = WholeBoardDrawn();
  expected.insert(expected.end(), board.begin(), board.end());
  // The last call is copied from the record because its cell depends on the draw; the checks below
  // require it to be the drawing of a given.
  expected.push_back(g.Window.Calls.back());
  EXPECT_EQ(g.Window.Calls, expected);
  const Call first = g.Window.Calls.back();
  ASSERT_EQ(first.Name, "DrawCell");
  EXPECT_NE(g.State.Given[first.CursorX][first.CursorY], 0)
      << "the last drawing is the first given";
}

TEST(PuzzleGeneratorTest, LongSearchRedrawsAndYieldsAtEvery100000thStep) {
  Generation g;
  std::vector<GameState> atYields;
  // Record what each yield sees without stopping the search.
  struct Recorder {
    Generation* G;
    std::vector<GameState>* Seen;
    void operator()() const {
      Seen->push_back(G->State);
      G->Window.OnLetEventsRun = *this;
    }
  };
  g.Window.OnLetEventsRun = Recorder{&g, &atYields};
  const GenerationCounts counts =
      GeneratePuzzle(g.State, g.Window, g.Window, g.Random, testing::kTwoRedraws);
  ASSERT_TRUE(counts.Finished);
  // A quotient of 2 means the search yielded exactly twice, at steps 100,000 and 200,000.
  ASSERT_EQ(counts.Steps / 100000, 2);

  // Set-up, then per yield a whole board with the cursor left at (9, 9), and nothing after.
  std::vector<Call> expected(g.Window.Calls.begin(), g.Window.Calls.begin() + 83);
  for (int yield = 0; yield < 2; ++yield) {
    const std::vector<Call> board = WholeBoardDrawn();
    expected.insert(expected.end(), board.begin(), board.end());
    expected.push_back({"LetEventsRun", 9, 9});
  }
  EXPECT_EQ(g.Window.Calls, expected);
  ASSERT_EQ(atYields.size(), 2u);
  for (const GameState& seen : atYields) {
    EXPECT_EQ(seen.CursorX, 9);
    EXPECT_EQ(seen.CursorY, 9);
    EXPECT_FALSE(IsFullValidGrid(seen.Entry)) << "a search board in mid-search";
  }
}

TEST(PuzzleGeneratorTest, CloseDuringAYieldReturnsBeforeTheBoardChanges) {
  Generation g;
  DigitGrid entryAtYield{};
  DigitGrid givenAtYield{};
  // The lambda copies Entry and Given when it runs, so the board seen there can be compared with
  // the board after the return.
  testing::ScheduleClose(g.Window, g.State, 1, [&] {
    entryAtYield = g.State.Entry;
    givenAtYield = g.State.Given;
  });

  const GenerationCounts counts =
      GeneratePuzzle(g.State, g.Window, g.Window, g.Random, testing::kOneRedraw);

  EXPECT_FALSE(counts.Finished);
  EXPECT_EQ(counts.Steps, 100000) << "the 100,000th step yields and sees the close";
  EXPECT_EQ(g.State.Entry, entryAtYield);
  EXPECT_EQ(g.State.Given, givenAtYield);
  EXPECT_EQ(g.State.CursorX, 9);
  EXPECT_EQ(g.State.CursorY, 9);
  // Nothing is drawn after the yield that saw the close.
  EXPECT_EQ(g.Window.Calls.back().Name, "LetEventsRun");
}

TEST(PuzzleGeneratorTest, QuitFlagAlreadySetStopsInTheFirstStep) {
  Generation g;
  g.State.QuitFlag = true;
  const GenerationCounts counts =
      GeneratePuzzle(g.State, g.Window, g.Window, g.Random, testing::kShortSearch);

  EXPECT_FALSE(counts.Finished);
  EXPECT_EQ(counts.Steps, 1);
  // 83 calls: the title, the 81 cells of the empty board and the one given.
  EXPECT_EQ(g.Window.Calls.size(), 83u) << "the set-up runs whole";
  EXPECT_EQ(CountGivens(g.State.Given), 1);
  // Only the first given has been placed, so Entry holds exactly the givens.
  EXPECT_EQ(g.State.Entry, g.State.Given);
  const Call first = g.Window.Calls.back();
  EXPECT_EQ(g.State.CursorX, first.CursorX);
  EXPECT_EQ(g.State.CursorY, first.CursorY);
}

}  // namespace
}  // namespace gridon
