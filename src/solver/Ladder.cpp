// The ladder: every technique in order, and the grader's fast path through the singles.
#include "solver/Ladder.h"

#include <array>

#include "solver/Techniques.h"

namespace gridon {
namespace {

struct Rung {
  Technique Kind;
  bool (*Find)(const SolverGrid&, Step&);
};

constexpr std::array kLadder = {
    Rung{Technique::FullHouse, FindFullHouse},
    Rung{Technique::HiddenSingle, FindHiddenSingle},
    Rung{Technique::NakedSingle, FindNakedSingle},
    Rung{Technique::PointingCandidates, FindPointingCandidates},
    Rung{Technique::ClaimingCandidates, FindClaimingCandidates},
    Rung{Technique::NakedPair,
         [](const SolverGrid& g, Step& s) { return FindNakedSubset(g, 2, s); }},
    Rung{Technique::HiddenPair,
         [](const SolverGrid& g, Step& s) { return FindHiddenSubset(g, 2, s); }},
    Rung{Technique::NakedTriple,
         [](const SolverGrid& g, Step& s) { return FindNakedSubset(g, 3, s); }},
    Rung{Technique::HiddenTriple,
         [](const SolverGrid& g, Step& s) { return FindHiddenSubset(g, 3, s); }},
    Rung{Technique::NakedQuad,
         [](const SolverGrid& g, Step& s) { return FindNakedSubset(g, 4, s); }},
    Rung{Technique::HiddenQuad,
         [](const SolverGrid& g, Step& s) { return FindHiddenSubset(g, 4, s); }},
    Rung{Technique::XWing, [](const SolverGrid& g, Step& s) { return FindFish(g, 2, s); }},
    Rung{Technique::Skyscraper, FindSkyscraper},
    Rung{Technique::TwoStringKite, FindTwoStringKite},
    Rung{Technique::XYWing, FindXYWing},
    Rung{Technique::XYZWing, FindXYZWing},
    Rung{Technique::UniqueRectangle, FindUniqueRectangle},
    Rung{Technique::Swordfish, [](const SolverGrid& g, Step& s) { return FindFish(g, 3, s); }},
    Rung{Technique::SimpleColouring, FindSimpleColouring},
    Rung{Technique::Jellyfish, [](const SolverGrid& g, Step& s) { return FindFish(g, 4, s); }},
    Rung{Technique::XChain, FindXChain},
    Rung{Technique::XYChain, FindXYChain},
    Rung{Technique::AlternatingChain, FindAlternatingChain},
};

}  // namespace

bool FindEasiestStep(const SolverGrid& grid, Step& step, Level highest) {
  for (const Rung& rung : kLadder) {
    if (LevelOf(rung.Kind) > highest) break;
    if (rung.Find(grid, step)) return true;
  }
  return false;
}

int PlaceSinglesInBulk(SolverGrid& grid, int& score, Technique& hardest) {
  // The very singles the ladder would take, one at a time and in its order, so that the path's
  // score is the one its steps add up to; only the steps' records are never kept. (A pass that
  // takes every single a sweep shows places the same digits, but as other kinds of single.)
  // The open cells of each house are counted once and kept up to date, so the full house, which
  // comes first, costs a glance at 27 counts instead of a scan of the board.
  std::array<std::uint8_t, kHouseCount> open{};
  for (int h = 0; h < kHouseCount; ++h) {
    for (int i = 0; i < 9; ++i) open[static_cast<std::size_t>(h)] += grid.IsOpen(HouseCell(h, i));
  }
  int placed = 0;
  Step step;
  while (true) {
    Technique kind = Technique::FullHouse;
    int cell = -1;
    int digit = 0;
    for (int h = 0; h < kHouseCount && cell < 0; ++h) {
      if (open[static_cast<std::size_t>(h)] != 1) continue;
      // As FindFullHouse: the house's one open cell takes its one missing digit.
      const auto missing = static_cast<DigitSet>(kAllDigits & ~grid.FilledDigits(h));
      if (DigitCount(missing) != 1) continue;
      for (int i = 0; i < 9; ++i) {
        if (grid.IsOpen(HouseCell(h, i))) cell = HouseCell(h, i);
      }
      digit = LowestDigit(missing);
    }
    if (cell < 0) {
      if (!FindHiddenSingle(grid, step) && !FindNakedSingle(grid, step)) return placed;
      kind = step.Kind;
      cell = step.Placements.front().Cell;
      digit = step.Placements.front().Digit;
    }
    grid.Place(cell, digit);
    for (const int h : HousesOf(cell)) --open[static_cast<std::size_t>(h)];
    ++placed;
    score += WeightOf(kind);
    if (kind > hardest) hardest = kind;
  }
}

}  // namespace gridon
