// Levels 2 and 3: naked subsets (n cells of a house holding only n digits between them, which
// leave the house's other cells) and hidden subsets (n digits of a house with only n places,
// whose cells then hold nothing else).
#include <array>
#include <bit>

#include "solver/Combinations.h"
#include "solver/Techniques.h"

namespace gridon {
namespace {

// Any size other than 2 or 3 is reported as a quad.
constexpr Technique NakedKind(int size) {
  return size == 2   ? Technique::NakedPair
         : size == 3 ? Technique::NakedTriple
                     : Technique::NakedQuad;
}
constexpr Technique HiddenKind(int size) {
  return size == 2   ? Technique::HiddenPair
         : size == 3 ? Technique::HiddenTriple
                     : Technique::HiddenQuad;
}

}  // namespace

// Houses are tried in number order and, within a house, cell choices in the order the combination
// walk gives them; the first choice that takes out at least one candidate fills `step` and ends
// the search.
bool FindNakedSubset(const SolverGrid& grid, int size, Step& step) {
  for (int h = 0; h < kHouseCount; ++h) {
    // Places of the open cells with 2..size candidates; the house needs more open cells than
    // the subset for anything to come out.
    std::uint16_t members = 0;
    int open = 0;
    // The house's candidates by place, read once for every choice of cells below.
    std::array<DigitSet, 9> candidates{};
    for (int i = 0; i < 9; ++i) {
      const int t = HouseCell(h, i);
      if (!grid.IsOpen(t)) continue;
      ++open;
      candidates[static_cast<std::size_t>(i)] = grid.Candidates[static_cast<std::size_t>(t)];
      const int n = DigitCount(candidates[static_cast<std::size_t>(i)]);
      // A cell with one candidate is a single, and one with more than `size` candidates cannot fit
      // into `size` digits, so neither may be chosen.
      if (n >= 2 && n <= size) members |= static_cast<std::uint16_t>(1u << i);
    }
    // When open is no more than size, a subset would use up every open cell and leave no other
    // cell to lose a digit.
    if (open <= size) continue;
    // The callback returns true only after it has filled `step`, and `found` carries that out of
    // the house loop.
    const bool found = ForEachCombination(members, size, [&](std::uint16_t chosen) {
      DigitSet digits = 0;
      for (unsigned rest = chosen; rest != 0; rest &= rest - 1) {
        digits |= candidates[static_cast<std::size_t>(std::countr_zero(rest))];
      }
      // For size 3, cells holding {1,2}, {2,3} and {1,3} join to {1,2,3}, three digits, a naked
      // triple; cells holding {1,2}, {2,3} and {3,4} join to four digits and are passed over.
      if (DigitCount(digits) != size) return false;
      std::vector<Candidate> eliminations;
      for (int i = 0; i < 9; ++i) {
        // Only the cells outside the chosen ones lose the subset's digits; each such digit still
        // marked there becomes one elimination.
        if ((chosen >> i) & 1u) continue;
        const int t = HouseCell(h, i);
        const DigitSet out = grid.Candidates[static_cast<std::size_t>(t)] & digits;
        for (int d = 1; d <= 9; ++d) {
          if ((out & DigitBit(d)) != 0) {
            eliminations.push_back({static_cast<std::int8_t>(t), static_cast<std::int8_t>(d)});
          }
        }
      }
      // A subset that takes nothing out is not reported, so the walk goes on to the next choice.
      if (eliminations.empty()) return false;
      step.Clear();
      step.Kind = NakedKind(size);
      step.House = h;
      // The cells are listed in house order, beside the subset's digits and its eliminations.
      for (int i = 0; i < 9; ++i) {
        if ((chosen >> i) & 1u) step.Cells.push_back(HouseCell(h, i));
      }
      step.Digits = digits;
      step.Eliminations = std::move(eliminations);
      return true;
    });
    if (found) return true;
  }
  return false;
}

// The same scan as the naked search, but over digits instead of cells: a digit qualifies by how
// many places it has in the house, and the chosen digits' places must together number exactly
// `size`.
bool FindHiddenSubset(const SolverGrid& grid, int size, Step& step) {
  for (int h = 0; h < kHouseCount; ++h) {
    // places[d] gains bit i for each candidate d of the house's cell i.
    std::array<std::uint16_t, 10> places{};
    std::uint16_t members = 0;  // digits 1..9 at bits 0..8 with 2..size places
    int open = 0;
    for (int i = 0; i < 9; ++i) open += grid.IsOpen(HouseCell(h, i)) ? 1 : 0;
    if (open <= size) continue;
    for (int i = 0; i < 9; ++i) {
      for (DigitSet m = grid.Candidates[static_cast<std::size_t>(HouseCell(h, i))]; m != 0;
           m = static_cast<DigitSet>(m & (m - 1))) {
        places[static_cast<std::size_t>(LowestDigit(m))] |= static_cast<std::uint16_t>(1u << i);
      }
    }
    for (int d = 1; d <= 9; ++d) {
      const int n = CountOfNine(places[static_cast<std::size_t>(d)]);
      // A digit with one place is a hidden single, and one with more than size places cannot be
      // confined to size cells.
      if (n >= 2 && n <= size) members |= static_cast<std::uint16_t>(1u << (d - 1));
    }
    const bool found = ForEachCombination(members, size, [&](std::uint16_t chosen) {
      std::uint16_t cells = 0;
      for (unsigned rest = chosen; rest != 0; rest &= rest - 1) {
        // Bit k of chosen stands for digit k + 1, so bit 0 reads places[1].
        cells |= places[static_cast<std::size_t>(std::countr_zero(rest) + 1)];
      }
      // For size 2, digits whose places are {2,5} and {2,5} join to two cells, a hidden pair;
      // places {2,5} and {2,6} join to three cells and are passed over.
      if (CountOfNine(cells) != size) return false;
      // The cast keeps the bits as they are, so it reads bit d - 1 as digit d, the same layout
      // that members uses.
      const auto digits = static_cast<DigitSet>(chosen);
      std::vector<Candidate> eliminations;
      for (int i = 0; i < 9; ++i) {
        if (((cells >> i) & 1u) == 0) continue;
        const int t = HouseCell(h, i);
        const auto out =
            static_cast<DigitSet>(grid.Candidates[static_cast<std::size_t>(t)] & ~digits);
        for (int d = 1; d <= 9; ++d) {
          if ((out & DigitBit(d)) != 0) {
            eliminations.push_back({static_cast<std::int8_t>(t), static_cast<std::int8_t>(d)});
          }
        }
      }
      if (eliminations.empty()) return false;
      step.Clear();
      step.Kind = HiddenKind(size);
      step.House = h;
      for (int i = 0; i < 9; ++i) {
        if ((cells >> i) & 1u) step.Cells.push_back(HouseCell(h, i));
      }
      step.Digits = digits;
      step.Eliminations = std::move(eliminations);
      return true;
    });
    if (found) return true;
  }
  return false;
}

}  // namespace gridon
