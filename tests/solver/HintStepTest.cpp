// Hints of one step: mistakes first (entries, then pencil marks), the easiest step on the board
// as it stands in the words the explanation gives it, what applying it changes, and no hint on a
// board without a solution.
#include <gtest/gtest.h>

#include <string>

#include "HardPuzzles.h"
#include "ShippedPuzzles.h"
#include "library/PuzzleLine.h"
#include "library/SolutionCount.h"
#include "solver/Explain.h"
#include "solver/HintStep.h"
#include "solver/SolvingPath.h"
#include "solver/StepWording.h"
#include "solver/Techniques.h"

namespace gridon {
namespace {

using testing::ShippedLine;

std::size_t Ux(int t) { return static_cast<std::size_t>(CellColumn(t)); }
std::size_t Uy(int t) { return static_cast<std::size_t>(CellRow(t)); }

HintBoard BoardOfLine(const std::string& line) {
  HintBoard board;
  board.Given = GivensOfLine(line);
  board.Solution = SolutionOfLine(line);
  return board;
}

// The board after the path's first `count` steps, placements entered and eliminations left to
// the candidates (no marks).
HintBoard BoardAfterSteps(const std::string& line, int count) {
  HintBoard board = BoardOfLine(line);
  int taken = 0;
  const StepWatcher watch = [&](const SolverGrid&, const Step& step) {
    if (taken++ >= count) return;
    for (const Candidate& p : step.Placements) board.Entry[Ux(p.Cell)][Uy(p.Cell)] = p.Digit;
  };
  WalkSolvingPath(GridFromDigits(board.Given), board.Solution, &watch);
  return board;
}

// The givens and entries as givens, for the explanation from the board as it stands.
DigitGrid DigitsOf(const HintBoard& board) {
  DigitGrid digits = board.Given;
  for (std::size_t x = 0; x < 9; ++x) {
    for (std::size_t y = 0; y < 9; ++y) digits[x][y] += board.Entry[x][y];
  }
  return digits;
}

constexpr const char* kMustShow =
    "......75.47.3...69...1..2.8.98..74..6..98......42.....1..5...24....629.7.....13..";

// A puzzle as people write it, row by row with "." for an open cell, as a library line.
std::string LineOfText(const std::string& text) {
  std::string line(81, '1');
  for (int t = 0; t < 81; ++t) {
    const char c = text[static_cast<std::size_t>(CellRow(t) * 9 + CellColumn(t))];
    if (c != '.') line[static_cast<std::size_t>(t)] = CellCharacter(c - '0', true);
  }
  std::string solved;
  EXPECT_EQ(CountSolutions(line, 2, solved), 1);
  return solved;
}

TEST(HintStepTest, ABoardWithoutASolutionGetsNoHintAndNoTrial) {
  // A puzzle being entered: no solution, empty or with clues.
  HintBoard board;
  EXPECT_EQ(NextHintStep(board).Kind, HintStepKind::None);
  board.Entry[0][0] = 5;
  board.Entry[4][4] = 7;
  EXPECT_EQ(NextHintStep(board).Kind, HintStepKind::None);
  // Where singles refute nothing, a trial needs a solution digit the cell holds.
  Step step;
  EXPECT_FALSE(MakeTrialStep(GridFromDigits(DigitGrid{}), DigitGrid{}, step));
  // A solution that breaks the rules or the givens is none.
  HintBoard clashing = BoardOfLine(ShippedLine(1));
  clashing.Solution[0][0] = clashing.Solution[1][0];
  EXPECT_EQ(NextHintStep(clashing).Kind, HintStepKind::None);
}

TEST(HintStepTest, AWrongEntryComesBeforeWrongMarksAndMarksBeforeAStep) {
  HintBoard board = BoardOfLine(ShippedLine(2));
  // Two open cells: marks without the digit in the first, a wrong entry in a later one.
  std::vector<int> open;
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      if (board.Given[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] == 0) {
        open.push_back(CellAt(x, y));
      }
    }
  }
  const int marked = open[0];
  const int entered = open[5];
  const int answer = board.Solution[Ux(marked)][Uy(marked)];
  board.Marks[Ux(marked)][Uy(marked)] = static_cast<std::uint16_t>(kAllDigits & ~DigitBit(answer));
  board.Entry[Ux(entered)][Uy(entered)] =
      static_cast<std::int8_t>(board.Solution[Ux(entered)][Uy(entered)] % 9 + 1);

  const HintStep entry = NextHintStep(board);
  EXPECT_EQ(entry.Kind, HintStepKind::WrongEntry);
  EXPECT_EQ(entry.Cells, (std::vector<BoardCell>{{CellColumn(entered), CellRow(entered)}}));
  EXPECT_TRUE(entry.Marks.empty());

  board.Entry[Ux(entered)][Uy(entered)] = 0;
  const HintStep marks = NextHintStep(board);
  const BoardCell cell{CellColumn(marked), CellRow(marked)};
  EXPECT_EQ(marks.Kind, HintStepKind::WrongMarks);
  EXPECT_EQ(marks.Cells, std::vector<BoardCell>{cell});
  EXPECT_EQ(marks.Sentence, "The pencil marks of row " + std::to_string(cell.Y + 1) + ", column " +
                                std::to_string(cell.X + 1) + " leave out the digit it needs.");
  EXPECT_EQ(marks.Brief.find(std::to_string(answer)), std::string::npos)
      << "stage 1 does not give the digit away";
  // Applying it gives the cell every candidate its houses leave, its digit among them.
  ASSERT_EQ(marks.Marks.size(), 1u);
  EXPECT_EQ(marks.Marks[0].Cell, cell);
  EXPECT_EQ(marks.Marks[0].Marks,
            GridFromDigits(board.Given).Candidates[static_cast<std::size_t>(marked)]);
  EXPECT_EQ(marks.Digit, 0);

  // Marks that hold the digit are no mistake; a cell that is filled hides its marks.
  board.Marks[Ux(marked)][Uy(marked)] = DigitBit(answer);
  EXPECT_EQ(NextHintStep(board).Kind, HintStepKind::Step);
  board.Marks[Ux(marked)][Uy(marked)] = static_cast<std::uint16_t>(kAllDigits & ~DigitBit(answer));
  board.Entry[Ux(marked)][Uy(marked)] = static_cast<std::int8_t>(answer);
  EXPECT_EQ(NextHintStep(board).Kind, HintStepKind::Step);
}

TEST(HintStepTest, AFullRightBoardIsSolved) {
  HintBoard board = BoardOfLine(ShippedLine(1));
  board.Entry = board.Solution;
  for (std::size_t x = 0; x < 9; ++x) {
    for (std::size_t y = 0; y < 9; ++y) {
      if (board.Given[x][y] != 0) board.Entry[x][y] = 0;
    }
  }
  EXPECT_EQ(NextHintStep(board).Kind, HintStepKind::Solved);
}

// Along the paths of hard puzzles: the hint is the path's next step, in the words of the first
// line the explanation gives from that board, and applying it changes only the cells it names.
TEST(HintStepTest, TheHintIsTheNextStepInTheExplanationsWords) {
  for (const std::string& line : testing::HardPuzzleLines()) {
    for (int count = 0;; count += 7) {
      const HintBoard board = BoardAfterSteps(line, count);
      const HintStep hint = NextHintStep(board);
      if (hint.Kind == HintStepKind::Solved) break;
      ASSERT_EQ(hint.Kind, HintStepKind::Step) << line << " after " << count;
      const std::vector<std::string> explained = ExplainPuzzle(DigitsOf(board), board.Solution);
      ASSERT_FALSE(explained.empty());
      EXPECT_EQ(hint.Sentence, explained.front()) << line << " after " << count;
      EXPECT_EQ(hint.Digit != 0, !hint.Step.Placements.empty());
      if (hint.Digit != 0) {
        EXPECT_EQ(hint.Digit, board.Solution[static_cast<std::size_t>(hint.Cell.X)]
                                            [static_cast<std::size_t>(hint.Cell.Y)]);
        EXPECT_TRUE(hint.Marks.empty());
      }
      for (const MarkChange& change : hint.Marks) {
        bool named = false;
        for (const Candidate& e : hint.Step.Eliminations) {
          named =
              named || (CellColumn(e.Cell) == change.Cell.X && CellRow(e.Cell) == change.Cell.Y);
        }
        EXPECT_TRUE(named) << "only the cells its candidates come out of change";
        const int answer = board.Solution[static_cast<std::size_t>(change.Cell.X)]
                                         [static_cast<std::size_t>(change.Cell.Y)];
        EXPECT_NE(change.Marks & DigitBit(answer), 0) << "the cell keeps its digit";
      }
    }
  }
}

TEST(HintStepTest, RightMarksAreTheCandidatesAndAnEliminationKeepsTheOtherMarks) {
  // Line 2 reaches an XY-Wing that takes 5 out of row 8, column 2 once its singles are in.
  HintBoard board = BoardOfLine(ShippedLine(2));
  HintStep hint;
  for (int count = 0; count < 81; ++count) {
    board = BoardAfterSteps(ShippedLine(2), count);
    hint = NextHintStep(board);
    if (hint.Step.Kind == Technique::XYWing) break;
  }
  ASSERT_EQ(hint.Step.Kind, Technique::XYWing);
  ASSERT_EQ(hint.Marks.size(), 1u);
  const BoardCell cell = hint.Marks[0].Cell;
  const auto ux = static_cast<std::size_t>(cell.X);
  const auto uy = static_cast<std::size_t>(cell.Y);
  const SolverGrid grid = GridFromDigits(DigitsOf(board));
  const DigitSet candidates = grid.Candidates[static_cast<std::size_t>(CellAt(cell.X, cell.Y))];
  const DigitSet removed = DigitBit(hint.Step.Eliminations[0].Digit);
  // Without marks the cell gets its candidates less the one taken out ...
  EXPECT_EQ(hint.Marks[0].Marks, candidates & ~removed);
  // ... with marks, its own marks less that one (a stale mark the player keeps stays).
  const auto own = static_cast<DigitSet>(kAllDigits & ~DigitBit(1) & ~removed);
  board.Marks[ux][uy] = static_cast<std::uint16_t>(own | removed);
  if ((own & DigitBit(board.Solution[ux][uy])) != 0) {
    const HintStep marked = NextHintStep(board);
    ASSERT_EQ(marked.Marks.size(), 1u);
    EXPECT_EQ(marked.Marks[0].Marks, own);
  }
  // Marks that already leave the digit out make the step done: the hint moves on.
  board.Marks[ux][uy] = static_cast<std::uint16_t>(candidates & ~removed);
  EXPECT_NE(NextHintStep(board).Step.Kind, Technique::XYWing);
}

// The Fiendish puzzle where singles run out after 26 steps: the hint is the one step that comes
// next, and applying it leaves the board ready for the step after.
TEST(HintStepTest, TheMustShowPuzzleAfterItsSinglesGetsOneStep) {
  const std::string line = LineOfText(kMustShow);
  int singles = 0;
  bool beyond = false;
  const StepWatcher count = [&](const SolverGrid&, const Step& step) {
    beyond = beyond || LevelOf(step.Kind) != Level::Easy;
    singles += beyond ? 0 : 1;
  };
  WalkSolvingPath(GridFromDigits(GivensOfLine(line)), SolutionOfLine(line), &count);
  ASSERT_EQ(singles, 26);
  HintBoard board = BoardAfterSteps(line, 26);
  const HintStep hint = NextHintStep(board);
  ASSERT_EQ(hint.Kind, HintStepKind::Step);
  EXPECT_EQ(hint.Brief, "Box 5: a pointing pair");
  EXPECT_EQ(hint.Sentence,
            "In box 5, 3 can go only in row 6, so it comes out of the rest of row 6: row 6, "
            "column 2.");
  EXPECT_EQ(hint.Summary, hint.Sentence) << "short enough to show whole";
  EXPECT_EQ(hint.Sentence, ExplainPuzzle(DigitsOf(board), board.Solution).front());
  EXPECT_EQ(hint.Digit, 0);
  // Only row 6, column 2 changes: it gets its candidates less 3.
  const int cell = CellAt(1, 5);
  const DigitSet candidates =
      GridFromDigits(DigitsOf(board)).Candidates[static_cast<std::size_t>(cell)];
  ASSERT_NE(candidates & DigitBit(3), 0);
  EXPECT_EQ(hint.Marks,
            (std::vector<MarkChange>{
                {BoardCell{1, 5}, static_cast<std::uint16_t>(candidates & ~DigitBit(3))}}));
  // Every cell the step reads is outlined; the 3s of box 5 are its candidates.
  for (const Candidate& c : hint.Picture.Candidates) {
    EXPECT_EQ(c.Digit, 3);
    EXPECT_EQ(CellBox(c.Cell), 4);
  }
  EXPECT_EQ(hint.Picture.Eliminations,
            (std::vector<Candidate>{{static_cast<std::int8_t>(cell), 3}}));
  // Applied, the next hint is the next step: the X-Wing.
  for (const MarkChange& change : hint.Marks) {
    board.Marks[static_cast<std::size_t>(change.Cell.X)][static_cast<std::size_t>(change.Cell.Y)] =
        change.Marks;
  }
  const HintStep next = NextHintStep(board);
  EXPECT_EQ(next.Step.Kind, Technique::XWing);
  EXPECT_EQ(next.Brief, "Digit 5: an X-Wing");
}

// A trial is told as the forcing chain it is: the assumption, what it forces, the contradiction.
TEST(HintStepTest, ATrialShowsItsContradiction) {
  const std::string line = ShippedLine(4474);
  Step trial;
  SolverGrid before;
  const StepWatcher watch = [&](const SolverGrid& grid, const Step& step) {
    if (step.Kind == Technique::Trial && trial.Chain.empty()) {
      trial = step;
      before = grid;
    }
  };
  WalkSolvingPath(GridFromDigits(GivensOfLine(line)), SolutionOfLine(line), &watch);
  ASSERT_EQ(trial.Kind, Technique::Trial);
  ASSERT_GE(trial.Chain.size(), 2u);
  // Followed on the board, the chain's placements are singles in turn and end in the clash.
  SolverGrid grid = before;
  grid.Place(trial.Chain[0].Cell, trial.Chain[0].Digit);
  for (std::size_t k = 1; k < trial.Chain.size(); ++k) {
    const Candidate c = trial.Chain[k];
    const int house = trial.LinkHouses[k - 1];
    ASSERT_TRUE(grid.Has(c.Cell, c.Digit));
    if (house < 0) {
      EXPECT_EQ(grid.Candidates[static_cast<std::size_t>(c.Cell)], DigitBit(c.Digit));
    } else {
      EXPECT_EQ(CountOfNine(grid.PlacesOf(house, c.Digit)), 1);
    }
    grid.Place(c.Cell, c.Digit);
  }
  if (trial.ClashHouse >= 0) {
    EXPECT_EQ(grid.PlacesOf(trial.ClashHouse, trial.ClashDigit), 0);
  } else {
    EXPECT_EQ(grid.Candidates[static_cast<std::size_t>(trial.ClashCell)], 0);
  }
  const std::string sentence = DescribeStep(trial);
  EXPECT_EQ(sentence.rfind("If " + CellName(trial.Chain[0].Cell) + " were ", 0), 0u) << sentence;
  EXPECT_NE(sentence.find(" would have no "), std::string::npos) << sentence;
}

}  // namespace
}  // namespace gridon
