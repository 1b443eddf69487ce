// Hints from the player's board: a wrong entry first, the next placement with the steps it
// builds on, the player's pencil marks as candidates, and every candidate of a board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ShippedPuzzles.h"
#include "solver/Hint.h"
#include "solver/SolvingPath.h"

namespace gridon {
namespace {

using testing::ShippedLine;

HintBoard StartingBoard(int n) {
  const std::string line = ShippedLine(n);
  HintBoard board;
  board.Given = GivensOfLine(line);
  board.Solution = SolutionOfLine(line);
  return board;
}

// The board with every digit the solving path places before its first step beyond singles
// entered by the player.
HintBoard BoardBeforeFirstHardStep(int n) {
  HintBoard board = StartingBoard(n);
  bool hard = false;
  const StepWatcher watch = [&](const SolverGrid&, const Step& step) {
    hard = hard || LevelOf(step.Kind) > Level::Easy;
    if (hard) return;
    for (const Candidate& p : step.Placements) {
      board.Entry[static_cast<std::size_t>(CellColumn(p.Cell))]
                 [static_cast<std::size_t>(CellRow(p.Cell))] = p.Digit;
    }
  };
  WalkSolvingPath(GridFromDigits(board.Given), board.Solution, &watch);
  return board;
}

int SolutionAt(const HintBoard& board, BoardCell cell) {
  return board.Solution[static_cast<std::size_t>(cell.X)][static_cast<std::size_t>(cell.Y)];
}

TEST(HintTest, AStartingBoardGetsASingleThatPlacesTheSolutionsDigit) {
  const HintBoard board = StartingBoard(1);
  const Hint hint = MakeHint(board);
  ASSERT_EQ(hint.Kind, HintKind::Step);
  EXPECT_EQ(hint.Digit, SolutionAt(board, hint.Cell));
  ASSERT_EQ(hint.Steps.size(), 1u);
  EXPECT_EQ(LevelOf(hint.Steps[0].Kind), Level::Easy);
  EXPECT_EQ(hint.Brief.substr(hint.Brief.find(':')), ": a hidden single");
  EXPECT_EQ(hint.Cells.back(), hint.Cell);
  EXPECT_FALSE(hint.Sentence.empty());
}

TEST(HintTest, EliminationsThatComeFirstAreCarriedAndExplained) {
  const HintBoard board = BoardBeforeFirstHardStep(2);
  const Hint hint = MakeHint(board);
  ASSERT_EQ(hint.Kind, HintKind::Step);
  ASSERT_GE(hint.Steps.size(), 2u);
  EXPECT_EQ(hint.Steps.front().Kind, Technique::XYWing);
  EXPECT_EQ(hint.Brief, "Row 2, column 1: an XY-Wing");
  EXPECT_NE(hint.Sentence.find("whichever"), std::string::npos) << hint.Sentence;
  EXPECT_NE(hint.Sentence.find(" Then, "), std::string::npos) << hint.Sentence;
  EXPECT_EQ(hint.Digit, SolutionAt(board, hint.Cell));
  // The wing's cells are outlined, the placement's cell last.
  for (const int t : hint.Steps.front().Cells) {
    EXPECT_NE(std::find(hint.Cells.begin(), hint.Cells.end(), BoardCell{CellColumn(t), CellRow(t)}),
              hint.Cells.end());
  }
  EXPECT_EQ(hint.Cells.back(), hint.Cell);
  for (const Step& step : hint.Steps) {
    for (const Candidate& e : step.Eliminations) {
      EXPECT_NE(e.Digit, SolutionAt(board, {CellColumn(e.Cell), CellRow(e.Cell)}));
    }
  }
}

// Over every library puzzle that needs more than singles, at its first such step: the steps a
// hint keeps are enough on their own. Their eliminations, taken out of the board's candidates,
// leave the final single standing, and none of them takes out a solution digit.
TEST(HintTest, TheStepsAHintKeepsAreEnoughForItsPlacement) {
  int hard = 0;
  for (std::size_t n = 1; n <= testing::ShippedLines().size(); ++n) {
    const HintBoard board = BoardBeforeFirstHardStep(static_cast<int>(n));
    DigitGrid filled = board.Given;
    for (std::size_t x = 0; x < 9; ++x) {
      for (std::size_t y = 0; y < 9; ++y) filled[x][y] += board.Entry[x][y];
    }
    SolverGrid grid = GridFromDigits(filled);
    const Hint hint = MakeHint(board);
    // An easy puzzle's board is full by then.
    if (hint.Kind == HintKind::Solved) continue;
    ASSERT_EQ(hint.Kind, HintKind::Step) << "line " << n;
    if (hint.Steps.size() == 1 && LevelOf(hint.Steps[0].Kind) == Level::Easy) continue;
    ++hard;
    for (std::size_t k = 0; k + 1 < hint.Steps.size(); ++k) {
      ASSERT_TRUE(hint.Steps[k].Placements.empty()) << "line " << n;
      for (const Candidate& e : hint.Steps[k].Eliminations) {
        ASSERT_TRUE(grid.Has(e.Cell, e.Digit)) << "line " << n;
        ASSERT_NE(e.Digit, SolutionAt(board, {CellColumn(e.Cell), CellRow(e.Cell)}));
        grid.Eliminate(e.Cell, e.Digit);
      }
    }
    const Step& last = hint.Steps.back();
    ASSERT_EQ(last.Placements.size(), 1u) << "line " << n;
    const Candidate p = last.Placements[0];
    EXPECT_EQ(p.Digit, SolutionAt(board, hint.Cell)) << "line " << n;
    switch (last.Kind) {
      case Technique::NakedSingle:
        EXPECT_EQ(grid.Candidates[static_cast<std::size_t>(p.Cell)], DigitBit(p.Digit))
            << "line " << n;
        break;
      case Technique::HiddenSingle:
        EXPECT_EQ(CountOfNine(grid.PlacesOf(last.House, p.Digit)), 1) << "line " << n;
        break;
      case Technique::FullHouse:
      case Technique::Trial:
        break;
      default:
        ADD_FAILURE() << "line " << n << ": a hint ends in " << TechniqueName(last.Kind);
    }
  }
  EXPECT_GT(hard, 250);
}

TEST(HintTest, PencilMarksThatHoldTheSolutionAreTheCellsCandidates) {
  // The XY-Wing takes 5 out of row 8, column 2; a player who marked only 2 there has done it.
  HintBoard board = BoardBeforeFirstHardStep(2);
  ASSERT_EQ(board.Solution[1][7], 2);
  board.Marks[1][7] = 1u << 1;
  const Hint marked = MakeHint(board);
  ASSERT_EQ(marked.Kind, HintKind::Step);
  EXPECT_EQ(marked.Steps.size(), 1u);
  EXPECT_EQ(LevelOf(marked.Steps[0].Kind), Level::Easy);
  EXPECT_EQ(marked.Digit, SolutionAt(board, marked.Cell));
  // Marks without the solution's digit are read as no marks.
  board.Marks[1][7] = 1u << 4;
  const Hint misled = MakeHint(board);
  EXPECT_EQ(misled.Steps.front().Kind, Technique::XYWing);
  EXPECT_EQ(misled.Digit, SolutionAt(board, misled.Cell));
}

TEST(HintTest, AWrongEntryComesFirst) {
  HintBoard board = StartingBoard(1);
  // Two wrong entries, in the first open cells of rows 1 and 4: the first reading row by row
  // is the one in row 1, though the other lies in an earlier column.
  const auto firstOpen = [&](std::size_t y, std::size_t from) {
    std::size_t x = from;
    while (board.Given[x][y] != 0) ++x;
    return x;
  };
  const std::size_t x4 = firstOpen(3, 0);
  const std::size_t x1 = firstOpen(0, x4 + 1);
  board.Entry[x4][3] = board.Solution[x4][3] % 9 + 1;
  board.Entry[x1][0] = board.Solution[x1][0] % 9 + 1;
  const BoardCell first{static_cast<int>(x1), 0};
  const BoardCell second{static_cast<int>(x4), 3};
  const Hint hint = MakeHint(board);
  EXPECT_EQ(hint.Kind, HintKind::Mistake);
  EXPECT_EQ(hint.Brief, "There is a mistake on the board");
  EXPECT_EQ(hint.Cell, first);
  EXPECT_EQ(hint.Cells, std::vector<BoardCell>{first});
  EXPECT_EQ(FirstWrongEntry(board.Entry, board.Solution), first);
  board.Entry[x1][0] = board.Solution[x1][0];
  EXPECT_EQ(FirstWrongEntry(board.Entry, board.Solution), second);
  board.Entry[x4][3] = 0;
  EXPECT_EQ(FirstWrongEntry(board.Entry, board.Solution), std::nullopt);
}

TEST(HintTest, AFullRightBoardHasNoHint) {
  HintBoard board = StartingBoard(1);
  for (std::size_t x = 0; x < 9; ++x) {
    for (std::size_t y = 0; y < 9; ++y) {
      if (board.Given[x][y] == 0) board.Entry[x][y] = board.Solution[x][y];
    }
  }
  EXPECT_EQ(MakeHint(board).Kind, HintKind::Solved);
}

TEST(HintTest, AllCandidatesAreWhatEachCellsHousesLeave) {
  const HintBoard board = StartingBoard(1);
  DigitGrid entry{};
  // An entry counts as a filled cell.
  std::size_t ex = 0;
  while (board.Given[ex][0] != 0) ++ex;
  entry[ex][0] = board.Solution[ex][0];
  const MarkGrid marks = AllCandidates(board.Given, entry);
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const auto ux = static_cast<std::size_t>(x);
      const auto uy = static_cast<std::size_t>(y);
      const int filled = board.Given[ux][uy] != 0 ? board.Given[ux][uy] : entry[ux][uy];
      if (filled != 0) {
        EXPECT_EQ(marks[ux][uy], 0) << x << "," << y;
        continue;
      }
      std::uint16_t expected = 0x1FF;
      for (int u = 0; u < 9; ++u) {
        for (int v = 0; v < 9; ++v) {
          const bool shares = u == x || v == y || (u / 3 == x / 3 && v / 3 == y / 3);
          const int d = board.Given[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)] +
                        entry[static_cast<std::size_t>(u)][static_cast<std::size_t>(v)];
          if (shares && d != 0) expected &= static_cast<std::uint16_t>(~(1u << (d - 1)));
        }
      }
      EXPECT_EQ(marks[ux][uy], expected) << x << "," << y;
      EXPECT_NE(marks[ux][uy] & (1u << (board.Solution[ux][uy] - 1)), 0u);
    }
  }
}

}  // namespace
}  // namespace gridon
