// One puzzle made to order: a random minimal puzzle, graded, then raised to the asked clues with
// digits that singles would place anyway before the hardest step, and graded again.
#include "supply/PuzzleMaker.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/RandomSource.h"
#include "library/PuzzleLine.h"
#include "solver/Ladder.h"
#include "solver/SolvingPath.h"
#include "supply/FullGrid.h"
#include "supply/MinimalPuzzle.h"

namespace gridon {
namespace {

// Where a puzzle's path goes, as far as raising its clues needs to know.
struct PathFacts {
  Technique Hardest = Technique::FullHouse;
  // Cells the singles fill before the path takes any other step. With any of them given the
  // singles reach the same board, so everything after it, the hardest step included, is as
  // before: the level holds for certain.
  std::vector<int> BeforeAnyOtherStep;
  // Cells the singles fill after some other step, but before the first step of the hardest
  // technique. Giving them usually keeps the level; the grade is checked again.
  std::vector<int> BeforeHardestStep;
};

// The highest level whose steps the walk may take, and the technique no step may pass.
struct Ceiling {
  Level Highest = Level::Fiendish;
  Technique Last = Technique::Trial;
};

Ceiling CeilingOf(const PuzzleOrder& order) {
  if (order.Hardest) return {LevelOf(*order.Hardest), *order.Hardest};
  if (order.Level == Level::Trial) return {};
  return {order.Level, Technique::Trial};
}

// Walks the path the grader takes through the givens of `line` and notes where its singles
// fill cells; empty as soon as a step lies beyond the ceiling, so a puzzle harder than the
// order is dropped without the costly search for chains.
std::optional<PathFacts> WalkWithin(const std::string& line, const Ceiling& ceiling) {
  SolverGrid grid;
  grid.Candidates.fill(kAllDigits);
  for (int t = 0; t < kPuzzleLineLength; ++t) {
    const char c = line[static_cast<std::size_t>(t)];
    if (IsGivenCharacter(c)) grid.Place(t, CellDigit(c));
  }
  const DigitGrid solution = SolutionOfLine(line);
  // Each cell the singles filled, with the hardest technique used before it.
  std::vector<std::pair<int, Technique>> filledBySingles;
  Technique hardest = Technique::FullHouse;
  bool otherStepTaken = false;
  std::vector<int> beforeAnyOtherStep;
  int score = 0;
  Step step;
  while (!grid.Solved()) {
    const SolverGrid before = grid;
    Technique singlesHardest = hardest;
    if (PlaceSinglesInBulk(grid, score, singlesHardest) > 0) {
      for (int t = 0; t < kPuzzleLineLength; ++t) {
        if (!before.IsOpen(t) || grid.IsOpen(t)) continue;
        if (otherStepTaken) {
          filledBySingles.emplace_back(t, hardest);
        } else {
          beforeAnyOtherStep.push_back(t);
        }
      }
      hardest = singlesHardest;
      continue;
    }
    if (!FindEasiestStep(grid, step, ceiling.Highest)) {
      if (ceiling.Highest != Level::Fiendish || ceiling.Last != Technique::Trial) {
        return std::nullopt;
      }
      if (!MakeTrialStep(grid, solution, step)) return std::nullopt;
    }
    if (step.Kind > ceiling.Last) return std::nullopt;
    otherStepTaken = true;
    ApplyStep(grid, step);
    if (step.Kind > hardest) hardest = step.Kind;
  }
  PathFacts facts;
  facts.Hardest = hardest;
  facts.BeforeAnyOtherStep = std::move(beforeAnyOtherStep);
  for (const auto& [t, hardestBefore] : filledBySingles) {
    if (hardestBefore < hardest) facts.BeforeHardestStep.push_back(t);
  }
  return facts;
}

// Takes `count` cells out of `cells` at random and gives their digits in `line`.
void GiveRandomCells(std::string& line, std::vector<int> cells, int count, RandomSource& random) {
  for (int k = 0; k < count && !cells.empty(); ++k) {
    const auto pick = static_cast<std::size_t>(DrawBelow(random, static_cast<int>(cells.size())));
    char& cell = line[static_cast<std::size_t>(cells[pick])];
    cell = CellCharacter(CellDigit(cell), true);
    cells[pick] = cells.back();
    cells.pop_back();
  }
}

// A try at giving `needed` more cells of the path's singles, those that keep the path for
// certain first.
std::string RaiseClues(const std::string& line, const PathFacts& facts, int needed,
                       RandomSource& random) {
  std::string raised = line;
  const int certain = static_cast<int>(facts.BeforeAnyOtherStep.size());
  GiveRandomCells(raised, facts.BeforeAnyOtherStep, needed, random);
  if (needed > certain) GiveRandomCells(raised, facts.BeforeHardestStep, needed - certain, random);
  return raised;
}

// Tries of the cells to give for one minimal puzzle before a new one is made.
constexpr int kRaiseTries = 4;
// Digits given one at a time to a puzzle harder than a practice order, until its hardest step
// is the asked one or an easier one.
constexpr int kMostEasingDigits = 24;

// A practice puzzle from one whose path goes beyond the asked technique: a given digit can only
// take steps out of the path, so digits of the solution are given at random until the hardest
// step left is the asked one (found) or an easier one (lost).
std::optional<std::string> EaseToTechnique(std::string line, const Ceiling& ceiling,
                                           RandomSource& random) {
  std::vector<int> open;
  for (int t = 0; t < kPuzzleLineLength; ++t) {
    if (!IsGivenCharacter(line[static_cast<std::size_t>(t)])) open.push_back(t);
  }
  for (int k = 0; k < kMostEasingDigits && !open.empty(); ++k) {
    GiveRandomCells(line, open, 1, random);
    open.erase(
        std::remove_if(open.begin(), open.end(),
                       [&](int t) { return IsGivenCharacter(line[static_cast<std::size_t>(t)]); }),
        open.end());
    const std::optional<PathFacts> facts = WalkWithin(line, ceiling);
    if (!facts) continue;
    if (facts->Hardest == ceiling.Last) return line;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

bool FitsOrder(const PuzzleOrder& order, const Grade& grade, int clues) {
  if (order.Clues > 0 && clues != order.Clues) return false;
  if (order.Hardest) return grade.Hardest == *order.Hardest;
  return grade.Level == order.Level;
}

std::optional<MadePuzzle> MakePuzzle(const PuzzleOrder& order, std::uint64_t seed,
                                     std::stop_token stop) {
  if (order.Clues != 0 && (order.Clues < kFewestClues || order.Clues > kMostClues)) return {};
  RandomSource random;
  random.StartFrom(seed);
  const Ceiling ceiling = CeilingOf(order);
  for (int attempt = 0; attempt < order.MostAttempts; ++attempt) {
    if (stop.stop_requested()) return {};
    std::string line = RandomFullGridLine(random);
    if (!RemoveCluesWhileUnique(line, random, stop)) return {};
    const int clues = ClueCount(line);
    if (order.Clues > 0 && clues > order.Clues) continue;
    const std::optional<PathFacts> facts = WalkWithin(line, ceiling);
    if (!facts) {
      if (order.Hardest && order.Clues == 0) {
        if (const auto eased = EaseToTechnique(line, ceiling, random)) {
          const Grade grade = GradePuzzleLine(*eased);
          if (FitsOrder(order, grade, ClueCount(*eased))) return MadePuzzle{*eased, grade};
        }
      }
      continue;
    }
    const Level level = LevelOf(facts->Hardest);
    if (order.Hardest ? facts->Hardest != *order.Hardest : level != order.Level) continue;
    const int needed = order.Clues > 0 ? order.Clues - clues : 0;
    const int available =
        static_cast<int>(facts->BeforeAnyOtherStep.size() + facts->BeforeHardestStep.size());
    if (needed > available) continue;
    for (int tryNumber = 0; tryNumber < kRaiseTries; ++tryNumber) {
      const std::string raised = needed > 0 ? RaiseClues(line, *facts, needed, random) : line;
      const Grade grade = GradePuzzleLine(raised);
      if (FitsOrder(order, grade, ClueCount(raised))) return MadePuzzle{raised, grade};
      if (needed <= static_cast<int>(facts->BeforeAnyOtherStep.size())) break;
    }
  }
  return {};
}

}  // namespace gridon
