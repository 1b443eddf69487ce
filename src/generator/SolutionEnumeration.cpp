// Headless generation. The step search's full solutions come in the order of their digits taken
// by cell number, and only they and the draws taken at each decide the puzzle. So this walks the
// same tree, cells 0 to 80 and digits rising in each, but keeps for every cell the digits still
// free and places each digit together with its consequences: a cell left with one free digit
// takes it at once. A placement that leaves some cell without a free digit has no solution
// below it and is skipped. Skipping only such subtrees keeps the solutions and their order.
#include "generator/SolutionEnumeration.h"

#include <array>

#include "generator/GeneratorDraws.h"
#include "library/CandidateGrid.h"

namespace gridon {
namespace {

constexpr int kLastCell = 80;

class Enumeration {
 public:
  explicit Enumeration(RandomSource& random) : random_(random) {}

  GeneratedPuzzle Run(std::int32_t n) {
    StartPuzzleDraws(random_, n);
    const FirstGiven first = DrawFirstGiven(random_);
    CandidateGrid start = EmptyCandidateGrid();
    PlaceDigit(start, first.Cell, first.Digit);
    isGiven_[static_cast<std::size_t>(first.Cell)] = true;
    Enumerate(0, start);

    GeneratedPuzzle puzzle;
    for (int t = 0; t < kGridCells; ++t) {
      const int digit = saved_[static_cast<std::size_t>(t)];
      puzzle.Solution[t / 9][t % 9] = digit;
      puzzle.Given[t / 9][t % 9] = isGiven_[static_cast<std::size_t>(t)] ? digit : 0;
    }
    puzzle.SolutionsMet = solutionsMet_;
    puzzle.Nodes = nodes_;
    return puzzle;
  }

 private:
  // Cell t onwards, with `here` holding the digits placed before t and what follows from them.
  // `here` is this call's own: the caller copied it for the digit it placed, or passes on a grid
  // it no longer reads. Each level keeps one grid on the stack, so nothing is allocated.
  void Enumerate(int t, CandidateGrid& here) {
    if (here.Placed.Has(t)) {
      // A given, or a cell with one free digit left: nothing to choose.
      if (!isGiven_[static_cast<std::size_t>(t)]) ++nodes_;
      Continue(t, here);
      return;
    }
    int givensSeen = givenCount_;
    for (int digit = 1; digit <= 9; ++digit) {
      if (!MayHold(here, t, digit)) continue;
      ++nodes_;
      CandidateGrid below = here;
      if (!PlaceDigit(below, t, digit)) continue;
      Continue(t, below);
      // A given made of this cell holds it, as the step search passes over givens.
      if (isGiven_[static_cast<std::size_t>(t)]) return;
      // Givens made below, in later cells, bind the rest of this cell's digits too.
      if (givensSeen != givenCount_ && !PlaceGivensSince(here, givensSeen)) return;
    }
  }

  // After cell t is placed in `cells`: the next cell, or the full solution at cell 80.
  void Continue(int t, CandidateGrid& cells) {
    if (t < kLastCell) {
      Enumerate(t + 1, cells);
    } else {
      MeetSolution(cells);
    }
  }

  // Places the givens made since `seen` in `cells`; false when no solution is left.
  bool PlaceGivensSince(CandidateGrid& cells, int& seen) {
    for (; seen < givenCount_; ++seen) {
      const std::uint8_t t = givenCells_[static_cast<std::size_t>(seen)];
      if (cells.Placed.Has(t)) continue;  // already followed from the digits before
      if (!MayHold(cells, t, saved_[t]) || !PlaceDigit(cells, t, saved_[t])) return false;
    }
    return true;
  }

  // As in the step search: each full solution after the first rules out the saved one with a
  // new given where the two differ, and takes its place.
  void MeetSolution(const CandidateGrid& cells) {
    ++solutionsMet_;
    std::array<std::uint8_t, kGridCells> solution;
    for (std::size_t t = 0; t < kGridCells; ++t) {
      solution[t] = static_cast<std::uint8_t>(PlacedDigit(cells, static_cast<int>(t)));
    }
    if (solutionsMet_ > 1) {
      const int added = DrawAddedGiven(random_, [&](int c) {
        return solution[static_cast<std::size_t>(c)] != saved_[static_cast<std::size_t>(c)];
      });
      isGiven_[static_cast<std::size_t>(added)] = true;
      givenCells_[static_cast<std::size_t>(givenCount_++)] = static_cast<std::uint8_t>(added);
    }
    saved_ = solution;
  }

  RandomSource& random_;
  std::array<bool, kGridCells> isGiven_{};
  // The givens made at full solutions, in the order made.
  std::array<std::uint8_t, kGridCells> givenCells_{};
  int givenCount_ = 0;
  std::array<std::uint8_t, kGridCells> saved_{};
  std::int32_t solutionsMet_ = 0;
  std::int64_t nodes_ = 0;
};

}  // namespace

GeneratedPuzzle GeneratePuzzle(std::int32_t n, RandomSource& random) {
  return Enumeration(random).Run(n);
}

GeneratedPuzzle GeneratePuzzle(std::int32_t n) {
  RandomSource random;
  return GeneratePuzzle(n, random);
}

}  // namespace gridon
