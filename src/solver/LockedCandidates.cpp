// Level 2: locked candidates. Pointing: a box's places for a digit all lie in one row or column,
// which then holds the digit nowhere outside the box. Claiming: a row's or column's places for a
// digit all lie in one box, which then holds it nowhere else.
#include "solver/Techniques.h"

namespace gridon {
namespace {

// Where `from` holds d only in cells of `to`: takes d out of the rest of `to`.
bool Locked(const SolverGrid& grid, const HousePlaces& places, Technique kind, int from, int to,
            int d, Step& step) {
  const auto inside = [&](int t) {
    if (IsRowHouse(to)) return RowHouse(CellRow(t)) == to;
    if (IsColumnHouse(to)) return ColumnHouse(CellColumn(t)) == to;
    return BoxHouse(CellBox(t)) == to;
  };
  // Most tries fail on one of these two counts, so they come before any list is made: d's
  // places in `from` all inside `to`, and some place of d in `to` outside `from`.
  int inFrom = 0;
  for (int i = 0; i < 9; ++i) {
    const int t = HouseCell(from, i);
    if (!grid.Has(t, d)) continue;
    if (!inside(t)) return false;
    ++inFrom;
  }
  if (inFrom < 2 || CountOfNine(places(to, d)) <= inFrom) return false;
  std::vector<int> cells;
  for (int i = 0; i < 9; ++i) {
    const int t = HouseCell(from, i);
    if (!grid.Has(t, d)) continue;
    if (!inside(t)) return false;
    cells.push_back(t);
  }
  if (cells.size() < 2) return false;
  std::vector<Candidate> eliminations;
  for (int i = 0; i < 9; ++i) {
    const int t = HouseCell(to, i);
    bool own = false;
    for (const int c : cells) own = own || c == t;
    if (!own && grid.Has(t, d)) {
      eliminations.push_back({static_cast<std::int8_t>(t), static_cast<std::int8_t>(d)});
    }
  }
  if (eliminations.empty()) return false;
  step.Clear();
  step.Kind = kind;
  step.House = from;
  step.Houses = {to};
  step.Cells = std::move(cells);
  step.Digits = DigitBit(d);
  step.Eliminations = std::move(eliminations);
  return true;
}

// The row and the column of the first place of d in house h, with d's places in h as a set.
bool FindLocked(const SolverGrid& grid, Technique kind, Step& step) {
  const bool pointing = kind == Technique::PointingCandidates;
  const HousePlaces all = AllPlaces(grid);
  for (int k = 0; k < 18; ++k) {
    const int from = pointing ? BoxHouse(k % 9) : k;
    if (pointing && k >= 9) break;
    for (int d = 1; d <= 9; ++d) {
      const std::uint16_t places = all(from, d);
      if (CountOfNine(places) < 2 || CountOfNine(places) > 3) continue;
      const int first = HouseCell(from, std::countr_zero(places));
      if (pointing) {
        if (Locked(grid, all, kind, from, RowHouse(CellRow(first)), d, step) ||
            Locked(grid, all, kind, from, ColumnHouse(CellColumn(first)), d, step)) {
          return true;
        }
      } else if (Locked(grid, all, kind, from, BoxHouse(CellBox(first)), d, step)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool FindPointingCandidates(const SolverGrid& grid, Step& step) {
  return FindLocked(grid, Technique::PointingCandidates, step);
}

bool FindClaimingCandidates(const SolverGrid& grid, Step& step) {
  return FindLocked(grid, Technique::ClaimingCandidates, step);
}

}  // namespace gridon
