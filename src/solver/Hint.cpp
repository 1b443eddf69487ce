// Hints from the player's board: the steps that lead to the next placement, in words.
#include "solver/Hint.h"

#include <array>
#include <cctype>

#include "solver/Ladder.h"
#include "solver/SolvingPath.h"
#include "solver/StepWording.h"

namespace gridon {
namespace {

// Eliminating steps taken while looking for a placement; a board on which this many come
// before any placement is beyond what a hint should explain in one go, and a trial ends it.
constexpr int kMostStepsBeforePlacement = 40;

int DigitAt(const DigitGrid& grid, int t) {
  return grid[static_cast<std::size_t>(CellColumn(t))][static_cast<std::size_t>(CellRow(t))];
}

BoardCell BoardCellOf(int t) { return {CellColumn(t), CellRow(t)}; }

// Every digit on the board: the givens, and the entries in the other cells.
DigitGrid GivensAndEntries(const DigitGrid& given, const DigitGrid& entry) {
  DigitGrid digits = given;
  for (std::size_t x = 0; x < 9; ++x) {
    for (std::size_t y = 0; y < 9; ++y) {
      if (digits[x][y] == 0) digits[x][y] = entry[x][y];
    }
  }
  return digits;
}

// The player's board as the solver's: givens and entries filled, marks as candidates.
SolverGrid GridOfBoard(const HintBoard& board) {
  SolverGrid grid = GridFromDigits(GivensAndEntries(board.Given, board.Entry));
  for (int t = 0; t < 81; ++t) {
    if (!grid.IsOpen(t)) continue;
    const auto marks = static_cast<DigitSet>(
        board.Marks[static_cast<std::size_t>(CellColumn(t))][static_cast<std::size_t>(CellRow(t))] &
        kAllDigits);
    const int answer = DigitAt(board.Solution, t);
    auto& candidates = grid.Candidates[static_cast<std::size_t>(t)];
    if (answer >= 1 && (marks & candidates & DigitBit(answer)) != 0) candidates &= marks;
  }
  return grid;
}

// The cells whose candidates a step's reasoning reads: were any of them changed by an earlier
// step, the step builds on that one.
std::array<bool, 81> CellsReadBy(const Step& step) {
  std::array<bool, 81> read{};
  const auto house = [&](int h) {
    for (int i = 0; i < 9; ++i) read[static_cast<std::size_t>(HouseCell(h, i))] = true;
  };
  for (const int t : step.Cells) read[static_cast<std::size_t>(t)] = true;
  for (const Candidate& p : step.Placements) read[static_cast<std::size_t>(p.Cell)] = true;
  if (step.House >= 0) house(step.House);
  for (const int h : step.Houses) house(h);
  for (const Candidate& c : step.Chain) {
    for (const int h : HousesOf(c.Cell)) house(h);
  }
  return read;
}

// The steps the last one builds on, directly or through others, and the last one.
std::vector<Step> StepsNeeded(std::vector<Step> steps) {
  std::array<bool, 81> read{};
  std::vector<Step> kept;
  for (auto k = steps.size(); k-- > 0;) {
    Step& step = steps[k];
    bool needed = k + 1 == steps.size();
    for (const Candidate& e : step.Eliminations)
      needed = needed || read[static_cast<std::size_t>(e.Cell)];
    if (!needed) continue;
    const std::array<bool, 81> more = CellsReadBy(step);
    for (std::size_t t = 0; t < 81; ++t) read[t] = read[t] || more[t];
    kept.insert(kept.begin(), std::move(step));
  }
  return kept;
}

std::string LowerFirst(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

Hint HintOfSteps(std::vector<Step> steps) {
  Hint hint;
  hint.Kind = HintKind::Step;
  hint.Steps = StepsNeeded(std::move(steps));
  hint.Brief = BriefOfStep(hint.Steps.front());
  const Candidate placement = hint.Steps.back().Placements.front();
  hint.Cell = BoardCellOf(placement.Cell);
  hint.Digit = placement.Digit;
  std::array<bool, 81> outlined{};
  const auto outline = [&](int t) {
    if (t == placement.Cell || outlined[static_cast<std::size_t>(t)]) return;
    outlined[static_cast<std::size_t>(t)] = true;
    hint.Cells.push_back(BoardCellOf(t));
  };
  for (const Step& step : hint.Steps) {
    if (!hint.Sentence.empty())
      hint.Sentence += " Then, " + LowerFirst(DescribeStep(step));
    else
      hint.Sentence = DescribeStep(step);
    for (const int t : step.Cells) outline(t);
    for (const Candidate& c : step.Chain) outline(c.Cell);
  }
  hint.Cells.push_back(hint.Cell);
  return hint;
}

}  // namespace

Hint MakeHint(const HintBoard& board) {
  if (const std::optional<BoardCell> wrong = FirstWrongEntry(board.Entry, board.Solution)) {
    Hint hint;
    hint.Kind = HintKind::Mistake;
    hint.Brief = "There is a mistake on the board";
    std::string where = CellName(CellAt(wrong->X, wrong->Y));
    where[0] = 'R';
    hint.Sentence = where + " does not hold the right digit.";
    hint.Cells = {*wrong};
    hint.Cell = *wrong;
    return hint;
  }
  SolverGrid grid = GridOfBoard(board);
  if (grid.Solved()) return {};
  std::vector<Step> steps;
  Step step;
  while (true) {
    const bool found =
        static_cast<int>(steps.size()) < kMostStepsBeforePlacement && FindEasiestStep(grid, step);
    if (!found && !MakeTrialStep(grid, board.Solution, step)) return {};
    if (step.Placements.size() > 1) step.Placements.resize(1);
    steps.push_back(step);
    if (!step.Placements.empty()) return HintOfSteps(std::move(steps));
    ApplyStep(grid, step);
  }
}

std::optional<BoardCell> FirstWrongEntry(const DigitGrid& entry, const DigitGrid& solution) {
  for (std::size_t y = 0; y < 9; ++y) {
    for (std::size_t x = 0; x < 9; ++x) {
      if (entry[x][y] != 0 && entry[x][y] != solution[x][y]) {
        return BoardCell{static_cast<int>(x), static_cast<int>(y)};
      }
    }
  }
  return std::nullopt;
}

MarkGrid AllCandidates(const DigitGrid& given, const DigitGrid& entry) {
  const SolverGrid grid = GridFromDigits(GivensAndEntries(given, entry));
  MarkGrid marks{};
  for (int t = 0; t < 81; ++t) {
    marks[static_cast<std::size_t>(CellColumn(t))][static_cast<std::size_t>(CellRow(t))] =
        grid.Candidates[static_cast<std::size_t>(t)];
  }
  return marks;
}

}  // namespace gridon
