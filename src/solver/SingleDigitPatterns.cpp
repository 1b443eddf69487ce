// Level 3: two houses where a digit has only two places each, linked by two of those places
// that see each other: one of the other two places holds the digit, so cells that see both
// cannot. Skyscraper: two rows (or two columns) whose linked places share a column (a row).
// Two-string kite: a row and a column whose linked places share a box.
#include "solver/Techniques.h"

namespace gridon {
namespace {

// The two places of d in house h, when it has exactly two.
bool TwoPlaces(const HousePlaces& all, int h, int d, int& a, int& b) {
  const std::uint16_t places = all(h, d);
  if (CountOfNine(places) != 2) return false;
  a = HouseCell(h, std::countr_zero(places));
  b = HouseCell(h, 15 - std::countl_zero(places));
  return true;
}

// The pattern end1 = link1 - link2 = end2 in houses h1 and h2, when it takes something out.
bool Pattern(const SolverGrid& grid, Technique kind, int d, int h1, int h2,
             std::array<int, 4> cells, Step& step) {
  const int end1 = cells[0];
  const int end2 = cells[3];
  std::vector<Candidate> eliminations;
  AddSeenByAll(grid, {end1, end2}, d, eliminations);
  if (eliminations.empty()) return false;
  step.Clear();
  step.Kind = kind;
  step.Digits = DigitBit(d);
  step.Houses = {h1, h2};
  step.Cells.assign(cells.begin(), cells.end());
  step.Eliminations = std::move(eliminations);
  return true;
}

}  // namespace

bool FindSkyscraper(const SolverGrid& grid, Step& step) {
  const HousePlaces all = AllPlaces(grid);
  for (int d = 1; d <= 9; ++d) {
    for (const bool rows : {true, false}) {
      // The line a place lies on across the base: its column for rows, its row for columns.
      const auto across = [&](int t) { return rows ? CellColumn(t) : CellRow(t); };
      for (int k1 = 0; k1 < 9; ++k1) {
        const int h1 = rows ? RowHouse(k1) : ColumnHouse(k1);
        int a1 = 0;
        int a2 = 0;
        if (!TwoPlaces(all, h1, d, a1, a2)) continue;
        for (int k2 = k1 + 1; k2 < 9; ++k2) {
          const int h2 = rows ? RowHouse(k2) : ColumnHouse(k2);
          int b1 = 0;
          int b2 = 0;
          if (!TwoPlaces(all, h2, d, b1, b2)) continue;
          for (const auto& [link1, end1] : {std::pair{a1, a2}, std::pair{a2, a1}}) {
            for (const auto& [link2, end2] : {std::pair{b1, b2}, std::pair{b2, b1}}) {
              if (across(link1) != across(link2) || across(end1) == across(end2)) continue;
              if (Pattern(grid, Technique::Skyscraper, d, h1, h2, {end1, link1, link2, end2},
                          step)) {
                return true;
              }
            }
          }
        }
      }
    }
  }
  return false;
}

bool FindTwoStringKite(const SolverGrid& grid, Step& step) {
  const HousePlaces all = AllPlaces(grid);
  for (int d = 1; d <= 9; ++d) {
    for (int y = 0; y < 9; ++y) {
      int a1 = 0;
      int a2 = 0;
      if (!TwoPlaces(all, RowHouse(y), d, a1, a2)) continue;
      for (int x = 0; x < 9; ++x) {
        int b1 = 0;
        int b2 = 0;
        if (!TwoPlaces(all, ColumnHouse(x), d, b1, b2)) continue;
        for (const auto& [link1, end1] : {std::pair{a1, a2}, std::pair{a2, a1}}) {
          for (const auto& [link2, end2] : {std::pair{b1, b2}, std::pair{b2, b1}}) {
            // The linked places share a box; none of the four is in both strings.
            if (link1 == link2 || CellBox(link1) != CellBox(link2) || end1 == link2 ||
                end2 == link1 || end1 == end2) {
              continue;
            }
            if (Pattern(grid, Technique::TwoStringKite, d, RowHouse(y), ColumnHouse(x),
                        {end1, link1, link2, end2}, step)) {
              return true;
            }
          }
        }
      }
    }
  }
  return false;
}

}  // namespace gridon
