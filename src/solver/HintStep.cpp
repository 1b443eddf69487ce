// A hint of one step from the player's board.
#include "solver/HintStep.h"

#include "solver/Ladder.h"
#include "solver/StepWording.h"
#include "solver/Techniques.h"

namespace gridon {
namespace {

// These give cell t as indices into the board's [x][y] grids, and as a BoardCell.
std::size_t X(int t) { return static_cast<std::size_t>(CellColumn(t)); }
std::size_t Y(int t) { return static_cast<std::size_t>(CellRow(t)); }
BoardCell BoardCellOf(int t) { return {CellColumn(t), CellRow(t)}; }

std::string Capitalised(std::string text) {
  // Only an ASCII lower-case first letter changes, since each sits 32 above its capital: "row 4"
  // becomes "Row 4".
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

// The player's board as the solver's: givens and entries filled, right marks as candidates.
SolverGrid GridOfBoard(const HintBoard& board) {
  SolverGrid grid = GridFromDigits(GivensAndEntries(board.Given, board.Entry));
  for (int t = 0; t < 81; ++t) {
    // Marks only narrow a cell's candidates, so a mark its houses rule out does not come back.
    // Houses leaving {2, 5, 7} with marks {2, 3} give {2}, and a cell with no marks keeps what its
    // houses leave.
    const auto marks = static_cast<DigitSet>(board.Marks[X(t)][Y(t)] & kAllDigits);
    if (grid.IsOpen(t) && marks != 0) grid.Candidates[static_cast<std::size_t>(t)] &= marks;
  }
  return grid;
}

HintStep MistakeHint(HintStepKind kind, BoardCell cell) {
  // Digit stays 0 and Marks stays empty here; for a mark mistake the caller adds Marks.
  HintStep hint;
  hint.Kind = kind;
  hint.Cells = {cell};
  hint.Cell = cell;
  const std::string where = CellName(CellAt(cell.X, cell.Y));
  if (kind == HintStepKind::WrongEntry) {
    hint.Brief = "There is a mistake on the board";
    hint.Sentence = Capitalised(where) + " does not hold the right digit.";
  } else {
    hint.Brief = "There is a mistake in the pencil marks";
    hint.Sentence = "The pencil marks of " + where + " leave out the digit it needs.";
  }
  hint.Summary = hint.Sentence;
  return hint;
}

// The marks each cell keeps once the step's eliminations are taken out: a cell without marks
// first gets its candidates.
std::vector<MarkChange> MarksAfter(const HintBoard& board, const SolverGrid& grid,
                                   const Step& step) {
  std::vector<MarkChange> changes;
  for (const Candidate& e : step.Eliminations) {
    MarkChange* change = nullptr;
    // There is one change per cell, kept in the order its first elimination is met and found by a
    // linear search.
    for (MarkChange& c : changes) {
      if (c.Cell == BoardCellOf(e.Cell)) change = &c;
    }
    if (change == nullptr) {
      const std::uint16_t marks = board.Marks[X(e.Cell)][Y(e.Cell)] & kAllDigits;
      changes.push_back({BoardCellOf(e.Cell),
                         marks != 0 ? marks : grid.Candidates[static_cast<std::size_t>(e.Cell)]});
      change = &changes.back();
    }
    change->Marks = static_cast<std::uint16_t>(change->Marks & ~DigitBit(e.Digit));
  }
  return changes;
}

}  // namespace

std::optional<BoardCell> FirstWrongMarks(const HintBoard& board) {
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      const auto ux = static_cast<std::size_t>(x);
      const auto uy = static_cast<std::size_t>(y);
      const std::uint16_t marks = board.Marks[ux][uy] & kAllDigits;
      const bool open = board.Given[ux][uy] == 0 && board.Entry[ux][uy] == 0;
      // Empty marks are never wrong. The solution's digit is relied on here because NextHintStep
      // checks the solution first.
      if (open && marks != 0 && (marks & DigitBit(board.Solution[ux][uy])) == 0) {
        return BoardCell{x, y};
      }
    }
  }
  return std::nullopt;
}

HintStep NextHintStep(const HintBoard& board) {
  // Entries are checked before marks, and both before any step, because GridOfBoard takes every
  // entry as placed. A board without a fitting solution gets Kind None.
  if (!SolutionFitsBoard(board)) return {};
  if (const auto wrong = FirstWrongEntry(board.Entry, board.Solution)) {
    return MistakeHint(HintStepKind::WrongEntry, *wrong);
  }
  if (const auto wrong = FirstWrongMarks(board)) {
    HintStep hint = MistakeHint(HintStepKind::WrongMarks, *wrong);
    // Applying it gives the cell every candidate its houses leave, which holds its digit.
    const int t = CellAt(wrong->X, wrong->Y);
    HintBoard unmarked = board;
    unmarked.Marks[X(t)][Y(t)] = 0;
    hint.Marks = {{*wrong, GridOfBoard(unmarked).Candidates[static_cast<std::size_t>(t)]}};
    return hint;
  }
  const SolverGrid grid = GridOfBoard(board);
  HintStep hint;
  // With no wrong entry left, a full board is a right one.
  if (grid.Solved()) {
    hint.Kind = HintStepKind::Solved;
    return hint;
  }
  // Unlike the grader, no digit is taken from the solution: when neither search finds a step, the
  // hint is the default, Kind None.
  if (!FindEasiestStep(grid, hint.Step) && !FindTrial(grid, hint.Step)) return {};
  hint.Kind = HintStepKind::Step;
  hint.Picture = PictureOfStep(grid, hint.Step);
  hint.Brief = BriefOfStep(hint.Step);
  hint.Sentence = DescribeStep(hint.Step);
  hint.Summary = hint.Sentence.size() > kLongestUnsummarisedSentence ? SummaryOfStep(hint.Step)
                                                                     : hint.Sentence;
  for (const int t : hint.Picture.Cells) hint.Cells.push_back(BoardCellOf(t));
  if (!hint.Step.Placements.empty()) {
    hint.Cell = BoardCellOf(hint.Step.Placements[0].Cell);
    hint.Digit = hint.Step.Placements[0].Digit;
  } else {
    hint.Marks = MarksAfter(board, grid, hint.Step);
  }
  return hint;
}

}  // namespace gridon
