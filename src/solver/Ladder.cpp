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
  int placed = 0;
  const auto note = [&](Technique kind) {
    ++placed;
    score += WeightOf(kind);
    if (kind > hardest) hardest = kind;
  };
  // As the ladder does, a naked single is taken only where no house shows a single.
  while (true) {
    const int before = placed;
    for (int h = 0; h < kHouseCount; ++h) {
      DigitSet once = 0;
      DigitSet twice = 0;
      int open = 0;
      for (int i = 0; i < 9; ++i) {
        const DigitSet m = grid.Candidates[static_cast<std::size_t>(HouseCell(h, i))];
        twice |= once & m;
        once |= m;
        open += m != 0 ? 1 : 0;
      }
      for (auto lone = static_cast<DigitSet>(once & ~twice); lone != 0;
           lone = static_cast<DigitSet>(lone & (lone - 1))) {
        const int d = LowestDigit(lone);
        for (int i = 0; i < 9; ++i) {
          const int t = HouseCell(h, i);
          if (!grid.Has(t, d)) continue;
          grid.Place(t, d);
          note(open == 1 ? Technique::FullHouse : Technique::HiddenSingle);
          break;
        }
      }
    }
    if (placed > before) continue;
    for (int t = 0; t < 81; ++t) {
      const DigitSet m = grid.Candidates[static_cast<std::size_t>(t)];
      if (grid.IsOpen(t) && DigitCount(m) == 1) {
        grid.Place(t, LowestDigit(m));
        note(Technique::NakedSingle);
      }
    }
    if (placed == before) return placed;
  }
}

}  // namespace gridon
