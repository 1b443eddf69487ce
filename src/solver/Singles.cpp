// Level 1: the last empty cell of a house, a digit with one place left in a house, a cell with
// one digit left.
#include "solver/Techniques.h"

namespace gridon {

bool FindFullHouse(const SolverGrid& grid, Step& step) {
  for (int h = 0; h < kHouseCount; ++h) {
    int open = 0;
    int last = -1;
    for (int i = 0; i < 9; ++i) {
      const int t = HouseCell(h, i);
      if (grid.IsOpen(t)) {
        ++open;
        last = t;
      }
    }
    if (open != 1) continue;
    const DigitSet missing = static_cast<DigitSet>(kAllDigits & ~grid.FilledDigits(h));
    if (DigitCount(missing) != 1) continue;
    step.Clear();
    step.Kind = Technique::FullHouse;
    step.House = h;
    step.Cells = {last};
    step.Digits = missing;
    step.Placements = {
        {static_cast<std::int8_t>(last), static_cast<std::int8_t>(LowestDigit(missing))}};
    return true;
  }
  return false;
}

namespace {

// Houses in the order a person scans them for hidden singles: boxes, then rows, then columns.
constexpr int ScanHouse(int k) { return k < 9 ? BoxHouse(k) : k - 9; }

// The digits that have exactly one place among the open cells of house h.
DigitSet LoneDigits(const SolverGrid& grid, int h) {
  DigitSet once = 0;
  DigitSet twice = 0;
  for (int i = 0; i < 9; ++i) {
    const DigitSet m = grid.Candidates[static_cast<std::size_t>(HouseCell(h, i))];
    twice |= once & m;
    once |= m;
  }
  return static_cast<DigitSet>(once & ~twice);
}

}  // namespace

bool FindHiddenSingle(const SolverGrid& grid, Step& step) {
  for (int k = 0; k < kHouseCount; ++k) {
    const int h = ScanHouse(k);
    const DigitSet lone = LoneDigits(grid, h);
    if (lone == 0) continue;
    const int d = LowestDigit(lone);
    for (int i = 0; i < 9; ++i) {
      const int t = HouseCell(h, i);
      if (!grid.Has(t, d)) continue;
      step.Clear();
      step.Kind = Technique::HiddenSingle;
      step.House = h;
      step.Cells = {t};
      step.Digits = DigitBit(d);
      step.Placements = {{static_cast<std::int8_t>(t), static_cast<std::int8_t>(d)}};
      return true;
    }
  }
  return false;
}

bool FindNakedSingle(const SolverGrid& grid, Step& step) {
  for (int t = 0; t < 81; ++t) {
    const DigitSet m = grid.Candidates[static_cast<std::size_t>(t)];
    if (!grid.IsOpen(t) || DigitCount(m) != 1) continue;
    step.Clear();
    step.Kind = Technique::NakedSingle;
    step.House = -1;
    step.Cells = {t};
    step.Digits = m;
    step.Placements = {{static_cast<std::int8_t>(t), static_cast<std::int8_t>(LowestDigit(m))}};
    return true;
  }
  return false;
}

}  // namespace gridon
