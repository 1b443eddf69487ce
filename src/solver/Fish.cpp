// Level 3: fish. When a digit's places in n rows all lie in the same n columns (or the other way
// round), each of those columns holds it in one of the rows, so it comes out of the rest of the
// columns: X-Wing (n = 2), Swordfish (3), Jellyfish (4).
#include <bit>

#include "solver/Combinations.h"
#include "solver/Techniques.h"

namespace gridon {
namespace {

constexpr Technique FishKind(int size) {
  return size == 2 ? Technique::XWing : size == 3 ? Technique::Swordfish : Technique::Jellyfish;
}

// The house of line k (0..8) of the base, rows when `rows`, otherwise columns; and of the cover.
constexpr int BaseHouse(bool rows, int k) { return rows ? RowHouse(k) : ColumnHouse(k); }
constexpr int CoverHouse(bool rows, int k) { return rows ? ColumnHouse(k) : RowHouse(k); }

bool FindFishOf(const SolverGrid& grid, const HousePlaces& all, int size, int d, bool rows,
                Step& step) {
  std::array<std::uint16_t, 9> places{};
  std::uint16_t members = 0;
  for (int k = 0; k < 9; ++k) {
    places[static_cast<std::size_t>(k)] = all(BaseHouse(rows, k), d);
    const int n = CountOfNine(places[static_cast<std::size_t>(k)]);
    if (n >= 2 && n <= size) members |= static_cast<std::uint16_t>(1u << k);
  }
  return ForEachCombination(members, size, [&](std::uint16_t base) {
    std::uint16_t cover = 0;
    for (unsigned rest = base; rest != 0; rest &= rest - 1) {
      cover |= places[static_cast<std::size_t>(std::countr_zero(rest))];
    }
    if (CountOfNine(cover) != size) return false;
    std::vector<Candidate> eliminations;
    for (int c = 0; c < 9; ++c) {
      if (((cover >> c) & 1u) == 0) continue;
      for (int k = 0; k < 9; ++k) {
        // Place k of cover house c is the cell on base line k.
        const int t = HouseCell(CoverHouse(rows, c), k);
        if (((base >> k) & 1u) == 0 && grid.Has(t, d)) {
          eliminations.push_back({static_cast<std::int8_t>(t), static_cast<std::int8_t>(d)});
        }
      }
    }
    if (eliminations.empty()) return false;
    step.Clear();
    step.Kind = FishKind(size);
    step.Digits = DigitBit(d);
    for (int k = 0; k < 9; ++k) {
      if (((base >> k) & 1u) == 0) continue;
      step.Houses.push_back(BaseHouse(rows, k));
      for (int c = 0; c < 9; ++c) {
        const int t = HouseCell(BaseHouse(rows, k), c);
        if (grid.Has(t, d)) step.Cells.push_back(t);
      }
    }
    for (int c = 0; c < 9; ++c) {
      if ((cover >> c) & 1u) step.Houses.push_back(CoverHouse(rows, c));
    }
    step.Eliminations = std::move(eliminations);
    return true;
  });
}

}  // namespace

bool FindFish(const SolverGrid& grid, int size, Step& step) {
  const HousePlaces all = AllPlaces(grid);
  for (int d = 1; d <= 9; ++d) {
    if (FindFishOf(grid, all, size, d, true, step) || FindFishOf(grid, all, size, d, false, step)) {
      return true;
    }
  }
  return false;
}

}  // namespace gridon
