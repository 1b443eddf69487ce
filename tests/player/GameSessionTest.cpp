// The game in play without a window: its deals, whole-game steps, hints, time and tally, drawn
// through a recording surface and a recording window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/RecordingSurface.h"
#include "core/Geometry.h"
#include "player/CandidateMarks.h"
#include "player/GameSession.h"
#include "player/PlayerFixture.h"
#include "player/RightBoard.h"
#include "solver/Hint.h"
#include "support/ManualClock.h"
#include "support/TempFolder.h"

namespace gridon {
namespace {

using testing::GridOfRows;
using testing::kPuzzleRows;
using testing::kSolutionRows;

// Records what the session asks of its window, one readable line a call.
class RecordingSessionWindow : public SessionWindow {
 public:
  // Each call that asks the window to act is logged by name; IsNagVisible only reads NagVisible,
  // so it leaves no entry in Calls.
  void ShowDrawing() override { Calls.push_back("ShowDrawing"); }
  void LetEventsRun() override { Calls.push_back("LetEventsRun"); }
  void SetTitle(const std::string& title) override { Calls.push_back("SetTitle " + title); }
  bool IsNagVisible() const override { return NagVisible; }
  void FocusMyFocus() override { Calls.push_back("FocusMyFocus"); }
  void EndProgram() override { Calls.push_back("EndProgram"); }

  // The calls in the order the session made them; a test clears it just before the step it checks.
  std::vector<std::string> Calls;
  // What IsNagVisible answers; no test here sets it, so it stays false.
  bool NagVisible = false;
};

// The fixture puzzle's givens, so it serves both as the clue count the puzzle is filed under and
// as the difficulty chosen for the deal.
constexpr int kClues = 30;

// A library of one puzzle with one solution, its 30 givens listed under 30 clues, and the
// session past start-up with that puzzle dealt.
class GameSessionTest : public ::testing::Test {
 protected:
  GameSessionTest() {
    GameState& state = session_.State();
    ComputeCellRectangles(state);
    // Library slot 1 holds the one puzzle, and ClueIndex files that slot under 30 clues, so a deal
    // at 30 clues can only find it.
    state.Puzzles[1] = testing::LibraryLineOf(GridOfRows(kPuzzleRows), GridOfRows(kSolutionRows));
    state.ClueIndex.Add(kClues, 1);
    // Set before the deal; the end-program test clears it first so that it can see EndProgram set
    // it again.
    state.QuitFlag = true;
    // The choice must come before DealFirst, which deals from the chosen clue count; Ungraded lets
    // the ungraded puzzle qualify.
    session_.Choose({kClues, Level::Ungraded});
    session_.DealFirst();
  }

  GameState& State() { return session_.State(); }

  // The empty cells in order, column by column.
  std::vector<BoardCell> EmptyCells() {
    std::vector<BoardCell> cells;
    // The outer loop runs over x, so the order is column by column; the tests depend on it when
    // they pick cells[0], cells[1] and cells[3].
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        // Givens count as entries, so only cells with neither a given nor a placed digit are
        // listed; the fixture's 30 givens leave 51.
        if (State().Entry[x][y] == 0) cells.push_back({x, y});
      }
    }
    return cells;
  }

  // Goes through Tools, so each placement is its own undoable step and can end play once the board
  // is full.
  void Enter(BoardCell cell, int digit) { session_.Tools().PlaceDigit(cell.X, cell.Y, digit); }
  int Solution(BoardCell cell) { return State().Solution[cell.X][cell.Y]; }
  // Always differs from the solution: 9 becomes 1 and 4 becomes 5.
  int WrongAt(BoardCell cell) { return Solution(cell) % 9 + 1; }

  testing::RecordingSurface surface_;
  RecordingSessionWindow window_;
  testing::ManualClock clock_;
  // Declared after the recorders, so they are built before the session that holds references to
  // them.
  GameSession session_{surface_, window_, clock_};
};

TEST_F(GameSessionTest, TheFirstDealIsNoStepAndItsTimeRunsOnceTheBoardIsSeen) {
  EXPECT_EQ(CountGivens(State().Given), kClues) << "the library's puzzle, disguised";
  EXPECT_TRUE(State().Playing);
  // Dealing the first game records no step, so there is nothing for undo to take back.
  EXPECT_FALSE(session_.Tools().CanUndo());
  clock_.Advance(12);
  EXPECT_EQ(session_.Time().Text(), "0:12");
  EXPECT_EQ(session_.CurrentGame().ElapsedSeconds, 12);
}

TEST_F(GameSessionTest, TheDealAsksForTheDifficultyAndHearsTheSessionsChoice) {
  EXPECT_TRUE(session_.Host().IsNewCluesChecked(kClues));
  EXPECT_FALSE(session_.Host().IsNewCluesChecked(kClues + 1));
  // Changing the choice moves the check to the new clue count and clears it from the old one.
  session_.Choose({kClues + 1, Level::Ungraded});
  EXPECT_TRUE(session_.Host().IsNewCluesChecked(kClues + 1));
  EXPECT_FALSE(session_.Host().IsNewCluesChecked(kClues));
}

// Moved here from the window's clock test, which read the same rule from the clock's label.
TEST_F(GameSessionTest, UndoingADealBringsBackThatGamesTimeAndHintsAndRedoTheNewOnes) {
  clock_.Advance(40);
  session_.CountHint();
  // The first game now has 40 seconds and one hint, which the undo below must bring back.
  ASSERT_TRUE(session_.Deal());
  EXPECT_EQ(session_.Time().Text(), "0:00");
  EXPECT_EQ(session_.HintsUsed(), 0) << "a new deal starts with none";
  clock_.Advance(5);
  ASSERT_TRUE(session_.Tools().Undo());
  // The 5 seconds spent on the new game are not added to the old one.
  EXPECT_EQ(session_.Time().Text(), "0:40");
  EXPECT_EQ(session_.HintsUsed(), 1);
  clock_.Advance(2);
  EXPECT_EQ(session_.Time().Text(), "0:42") << "the old game's clock goes on";
  ASSERT_TRUE(session_.Tools().Redo());
  // The new game's 5 seconds are not kept either.
  EXPECT_EQ(session_.Time().Text(), "0:00") << "the dealt game as it was dealt";
  EXPECT_EQ(session_.HintsUsed(), 0);
}

TEST_F(GameSessionTest, AHintCountedIsAChangeOfTheGameThatTheKeptGameFollows) {
  // Changes counts every change of the game, steps and hints alike, while CanUndo sees only steps.
  const auto changes = session_.Tools().Changes();
  session_.CountHint();
  session_.CountHint();
  EXPECT_EQ(session_.HintsUsed(), 2);
  EXPECT_EQ(session_.CurrentGame().HintsUsed, 2);
  EXPECT_EQ(session_.Tools().Changes(), changes + 2);
  EXPECT_FALSE(session_.Tools().CanUndo()) << "no step to undo";
}

TEST_F(GameSessionTest, ALevelWithoutPuzzlesOfTheChosenCluesDealsNothing) {
  // The one puzzle of the library is graded at whatever level it has; the others have none.
  int levelsDealt = 0;
  // Levels run from 1 to kLevelCount; the loop casts each number to a Level and checks whether
  // that level deals.
  for (int n = 1; n <= kLevelCount; ++n) {
    const GameSnapshot before = session_.CurrentGame();
    session_.Choose({kClues, static_cast<Level>(n)});
    const bool dealt = session_.Deal();
    // A deal succeeds exactly when the session finds an index for the chosen level.
    EXPECT_EQ(dealt, session_.ChosenIndex() != nullptr) << n;
    levelsDealt += dealt ? 1 : 0;
    if (!dealt) {
      // A failed deal leaves the game in play untouched.
      EXPECT_EQ(session_.CurrentGame(), before);
      EXPECT_EQ(session_.GivensWithChosenLevel(), std::vector<int>{});
    } else {
      EXPECT_EQ(session_.GivensWithChosenLevel(), std::vector<int>{kClues});
    }
  }
  EXPECT_EQ(levelsDealt, 1);
}

// Moved here from the window's hint test, which took the same steps through the Edit menu.
TEST_F(GameSessionTest, BackToLastRightBoardTakesBackStepsToTheLastRightPointAsOneStep) {
  const auto cells = EmptyCells();
  // Three cells are used; the check only needs at least that many.
  ASSERT_GE(cells.size(), 4u);
  Enter(cells[0], Solution(cells[0]));  // right
  Enter(cells[1], WrongAt(cells[1]));   // the first mistake
  Enter(cells[2], Solution(cells[2]));  // right, but after it
  const GameSnapshot withMistake = session_.CurrentGame();

  session_.BackToLastRightBoard();
  EXPECT_EQ(State().Entry[cells[0].X][cells[0].Y], Solution(cells[0]));
  EXPECT_EQ(State().Entry[cells[1].X][cells[1].Y], 0);
  EXPECT_EQ(State().Entry[cells[2].X][cells[2].Y], 0) << "taken back as undo would";
  EXPECT_FALSE(HasWrongEntry(session_.CurrentGame()));

  ASSERT_TRUE(session_.Tools().Undo());
  EXPECT_EQ(State().Entry, withMistake.Entry) << "one step brings it all back";

  // A right board: nothing to take back, and no step recorded.
  ASSERT_TRUE(session_.Tools().Redo());
  session_.BackToLastRightBoard();
  ASSERT_TRUE(session_.Tools().Undo());
  // Had the second call recorded a step, this undo would only have taken that step back.
  EXPECT_EQ(State().Entry, withMistake.Entry) << "the undo took back the earlier step";
}

TEST_F(GameSessionTest, AFinishedBoardWithCrossesGoesBackToItsLastRightBoardAndPlaysOn) {
  const auto cells = EmptyCells();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Only the fourth cell, index 3, is wrong, so the board fills up and play stops with the
    // crosses shown.
    Enter(cells[i], i == 3 ? WrongAt(cells[i]) : Solution(cells[i]));
  }
  ASSERT_FALSE(State().Playing);
  session_.BackToLastRightBoard();
  EXPECT_TRUE(State().Playing);
  // Index 3 and every cell after it is taken back: of 51 empty cells, 48 are empty again.
  EXPECT_EQ(EmptyCells().size(), cells.size() - 3);
}

// Moved here from the window's hint test, which took the same steps through the Edit menu.
TEST_F(GameSessionTest, FillPencilMarksGivesEveryEmptyCellItsCandidatesAsOneStep) {
  // One cell is filled first, to show that a filled cell's marks are left as they were.
  const BoardCell filled = EmptyCells().front();
  Enter(filled, Solution(filled));
  const MarkGrid before = State().Marks;
  session_.FillPencilMarks();
  // The expected marks are worked out from the givens and the entries as they stand.
  const MarkGrid candidates = AllCandidates(State().Given, State().Entry);
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      if (State().Entry[x][y] == 0) {
        EXPECT_EQ(State().Marks[x][y], candidates[x][y]) << x << "," << y;
      } else {
        EXPECT_EQ(State().Marks[x][y], before[x][y]) << "a filled cell keeps its marks";
      }
    }
  }
  ASSERT_TRUE(session_.Tools().Undo());
  EXPECT_EQ(State().Marks, before);
  EXPECT_EQ(State().Entry[filled.X][filled.Y], Solution(filled)) << "only the fill was undone";
}

TEST_F(GameSessionTest, AnEnteredPuzzleStartsOnlyWithOneSolutionAndOtherwiseStaysAsEntered) {
  session_.EnterPuzzle();
  EXPECT_EQ(State().Given, DigitGrid{});
  // An empty entry board has no single solution, so starting it reports a fault.
  const PuzzleTextRead empty = session_.StartPuzzle();
  EXPECT_NE(empty.Fault, PuzzleTextFault::None);
  EXPECT_EQ(State().Given, DigitGrid{}) << "still being entered";

  const DigitGrid puzzle = GridOfRows(kPuzzleRows);
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      // In entry mode, each digit placed becomes a given once the puzzle starts.
      if (puzzle[x][y] != 0) Enter({x, y}, puzzle[x][y]);
    }
  }
  EXPECT_TRUE(session_.RefusesEntryDigit(0) || !session_.RefusesEntryDigit(1));
  // Thirty givens with one solution, so the puzzle starts.
  const PuzzleTextRead started = session_.StartPuzzle();
  ASSERT_EQ(started.Fault, PuzzleTextFault::None) << started.Message;
  EXPECT_EQ(State().Given, puzzle);
  EXPECT_EQ(State().Solution, GridOfRows(kSolutionRows));
  ASSERT_TRUE(session_.Tools().Undo());
  EXPECT_EQ(State().Entry, puzzle) << "the entry board comes back";
}

TEST_F(GameSessionTest, TheVerdictStopsTheTimeAndCountsTheGameOnceThroughUndoAndRedo) {
  testing::TempFolder folder;
  ASSERT_FALSE(session_.KeepSolvedGamesIn(folder / "statistics.txt"));
  session_.CountHint();
  const auto cells = EmptyCells();
  // 90 seconds pass before the final entry, and entering takes no clock time, so the verdict falls
  // at 1:30.
  clock_.Advance(90);
  for (const BoardCell& cell : cells) Enter(cell, Solution(cell));
  ASSERT_FALSE(State().Playing);
  // These 30 seconds come after the verdict and must not count.
  clock_.Advance(30);
  EXPECT_EQ(session_.Time().Text(), "1:30") << "stopped at the verdict";
  ASSERT_EQ(session_.SolvedGames().Games().size(), 1u);
  EXPECT_EQ(session_.SolvedGames().Games().front().HintsUsed, 1);

  ASSERT_TRUE(session_.Tools().Undo());
  // Redo brings the same verdict back without counting the game a second time.
  ASSERT_TRUE(session_.Tools().Redo());
  EXPECT_EQ(session_.SolvedGames().Games().size(), 1u) << "the same game's verdict again";
}

TEST_F(GameSessionTest, EachDrawingIsShownBeforeEventsRunAndTheWindowEndsTheProgram) {
  window_.Calls.clear();
  session_.Board().DrawCursor();
  // Drawing the cursor shows the drawing and then lets events run, in that order.
  EXPECT_EQ(window_.Calls, (std::vector<std::string>{"ShowDrawing", "LetEventsRun"}));
  window_.Calls.clear();
  session_.Board().DrawCell();
  // Drawing a cell only shows the drawing.
  EXPECT_EQ(window_.Calls, (std::vector<std::string>{"ShowDrawing"}));

  // Cleared so that only EndProgram can set it again.
  State().QuitFlag = false;
  session_.Host().EndProgram();
  EXPECT_EQ(window_.Calls.back(), "EndProgram");
  EXPECT_TRUE(State().QuitFlag) << "a window that returns has closed";
}

}  // namespace
}  // namespace gridon
