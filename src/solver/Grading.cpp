// Grading: walking the solving path and summing its steps.
#include "solver/Grading.h"

#include <string>

#include "library/PuzzleLine.h"
#include "library/SolutionCount.h"
#include "solver/Ladder.h"
#include "solver/SolvingPath.h"
#include "solver/Techniques.h"

namespace gridon {

bool MakeTrialStep(const SolverGrid& grid, const DigitGrid& solution, Step& step) {
  // This runs once the ladder finds nothing, and FindTrial is tried before the solution is looked
  // at.
  if (FindTrial(grid, step)) return true;
  // Where singles refute no candidate, the solution's digit goes into an open cell with the
  // fewest candidates, when the solution has one for it that the cell still holds.
  int best = -1;
  for (int t = 0; t < 81; ++t) {
    if (!grid.IsOpen(t)) continue;
    // The strict comparison keeps the lowest-numbered cell among ties: if cells 5 and 12 both hold
    // two candidates, cell 5 is chosen.
    if (best < 0 || DigitCount(grid.Candidates[static_cast<std::size_t>(t)]) <
                        DigitCount(grid.Candidates[static_cast<std::size_t>(best)])) {
      best = t;
    }
  }
  if (best < 0) return false;
  const int d =
      solution[static_cast<std::size_t>(CellColumn(best))][static_cast<std::size_t>(CellRow(best))];
  // A digit outside 1..9, or one the cell no longer holds, gives no step, and the walk stops
  // there.
  if (d < 1 || d > 9 || !grid.Has(best, d)) return false;
  step.Clear();
  step.Kind = Technique::Trial;
  step.Cells = {best};
  step.Digits = DigitBit(d);
  step.Placements = {{static_cast<std::int8_t>(best), static_cast<std::int8_t>(d)}};
  return true;
}

Grade WalkSolvingPath(SolverGrid grid, const DigitGrid& solution, const StepWatcher* watcher) {
  Grade grade;
  Technique hardest = Technique::FullHouse;
  Step step;
  // The grid is a copy. If neither the ladder nor a trial gives a step, the loop stops with the
  // grid unsolved, and the grade is still made from the steps taken.
  while (!grid.Solved()) {
    // Without a watcher, singles are placed in bulk and add the weights the ladder's steps would.
    // The continue repeats this until none remain.
    if (watcher == nullptr && PlaceSinglesInBulk(grid, grade.Score, hardest) > 0) continue;
    if (!FindEasiestStep(grid, step) && !MakeTrialStep(grid, solution, step)) break;
    if (watcher != nullptr) (*watcher)(grid, step);
    ApplyStep(grid, step);
    grade.Score += WeightOf(step.Kind);
    if (step.Kind > hardest) hardest = step.Kind;
  }
  grade.Hardest = hardest;
  // Techniques are ordered by level, so the hardest one's level is the path's.
  grade.Level = LevelOf(hardest);
  grade.SolvedWithoutTrial = hardest != Technique::Trial;
  return grade;
}

Grade GradePuzzle(const DigitGrid& given, const DigitGrid& solution) {
  return WalkSolvingPath(GridFromDigits(given), solution);
}

Grade GradePuzzle(const DigitGrid& given) {
  // Cell t of the line is the given at [CellColumn(t)][CellRow(t)], written by CellCharacter as a
  // given; cells without one keep the fill character.
  std::string line(kPuzzleLineLength, '1');
  for (int t = 0; t < 81; ++t) {
    const int d =
        given[static_cast<std::size_t>(CellColumn(t))][static_cast<std::size_t>(CellRow(t))];
    if (d >= 1 && d <= 9) line[static_cast<std::size_t>(t)] = CellCharacter(d, true);
  }
  std::string solved;
  // Asking for at most 2 solutions is enough to tell one from several. No solution, or more than
  // one, returns a default Grade, which is Level::Ungraded.
  if (CountSolutions(line, 2, solved) != 1) return {};
  return GradePuzzle(given, SolutionOfLine(solved));
}

Grade GradePuzzleLine(std::string_view line) {
  // Only the first kPuzzleLineLength characters are read; anything after them is ignored.
  if (line.size() < static_cast<std::size_t>(kPuzzleLineLength)) return {};
  for (int t = 0; t < kPuzzleLineLength; ++t) {
    if (!IsPuzzleCharacter(line[static_cast<std::size_t>(t)])) return {};
  }
  SolverGrid grid;
  grid.Candidates.fill(kAllDigits);
  for (int t = 0; t < kPuzzleLineLength; ++t) {
    const char c = line[static_cast<std::size_t>(t)];
    if (IsGivenCharacter(c)) grid.Place(t, CellDigit(c));
  }
  return WalkSolvingPath(grid, SolutionOfLine(line));
}

std::vector<Level> GradeLibrary(const PuzzleLines& lines) {
  std::vector<Level> levels(lines.size(), Level::Ungraded);
  for (std::size_t n = 0; n < lines.size(); ++n) levels[n] = GradePuzzleLine(lines[n]).Level;
  return levels;
}

}  // namespace gridon
