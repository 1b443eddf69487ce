// The solver's board: placing digits and reading houses.
#include "solver/SolverGrid.h"

#include "library/PuzzleLine.h"

namespace gridon {
// The filled cell's candidates become empty, keeping the rule that only open cells hold
// candidates. Peers that are already filled have empty sets, and masking leaves them empty. Place
// does not check that d was a candidate of t.
void SolverGrid::Place(int t, int d) {
  Digit[static_cast<std::size_t>(t)] = static_cast<std::int8_t>(d);
  Candidates[static_cast<std::size_t>(t)] = 0;
  // For d = 3, DigitBit gives 0x004 and the complement is 0xFFFB. Masking with it clears only bit
  // 2 of each peer's set.
  const auto off = static_cast<DigitSet>(~DigitBit(d));
  for (const std::int8_t u : PeersOf(t)) {
    Candidates[static_cast<std::size_t>(u)] &= off;
  }
}

// Bit i is set when place i of house h lists d as a candidate. Filled cells have no candidates, so
// they never count. For example, a row whose only places for d are columns 2 and 7 gives 0x84.
std::uint16_t SolverGrid::PlacesOf(int h, int d) const {
  std::uint16_t places = 0;
  const DigitSet bit = DigitBit(d);
  for (int i = 0; i < 9; ++i) {
    if ((Candidates[static_cast<std::size_t>(HouseCell(h, i))] & bit) != 0) places |= 1u << i;
  }
  return places;
}

// Each cell's candidates are spread into its row, column and box in a single pass over the board.
// The result matches PlacesOf for every house and digit.
HousePlaces AllPlaces(const SolverGrid& grid) {
  HousePlaces all;
  for (int t = 0; t < 81; ++t) {
    const int x = CellColumn(t);
    const int y = CellRow(t);
    // Cell t's place in its row, its column and its box (see ComputeHouseCell).
    const auto inRow = static_cast<std::uint16_t>(1u << x);
    const auto inColumn = static_cast<std::uint16_t>(1u << y);
    // The place in the box is the column within the box plus three times the row within the box.
    // For example, cell 40 (x 4, y 4) is place 4, the centre of box 4.
    const auto inBox = static_cast<std::uint16_t>(1u << ((y % 3) * 3 + x % 3));
    auto& row = all.Places[static_cast<std::size_t>(RowHouse(y))];
    auto& column = all.Places[static_cast<std::size_t>(ColumnHouse(x))];
    auto& box = all.Places[static_cast<std::size_t>(BoxHouse(CellBox(t)))];
    // m & (m - 1) clears the lowest set bit, so the loop runs once per candidate of the cell.
    for (DigitSet m = grid.Candidates[static_cast<std::size_t>(t)]; m != 0;
         m = static_cast<DigitSet>(m & (m - 1))) {
      const auto d = static_cast<std::size_t>(LowestDigit(m) - 1);
      row[d] |= inRow;
      column[d] |= inColumn;
      box[d] |= inBox;
    }
  }
  return all;
}

// A digit filled twice in one house appears once in the set.
DigitSet SolverGrid::FilledDigits(int h) const {
  DigitSet filled = 0;
  for (int i = 0; i < 9; ++i) {
    const int d = Digit[static_cast<std::size_t>(HouseCell(h, i))];
    if (d != 0) filled |= DigitBit(d);
  }
  return filled;
}

// This checks only that no cell is open. It does not check that houses are free of repeated
// digits.
bool SolverGrid::Solved() const {
  for (const std::int8_t d : Digit) {
    if (d == 0) return false;
  }
  return true;
}

// Every cell starts with all nine candidates. Each Place then clears its own cell and removes the
// digit from its peers, so the result does not depend on the order the givens are placed. Values
// outside 1..9 leave the cell open.
SolverGrid GridFromDigits(const DigitGrid& digits) {
  SolverGrid grid;
  grid.Candidates.fill(kAllDigits);
  for (int t = 0; t < 81; ++t) {
    const int d =
        digits[static_cast<std::size_t>(CellColumn(t))][static_cast<std::size_t>(CellRow(t))];
    if (d >= 1 && d <= 9) grid.Place(t, d);
  }
  return grid;
}

// The board is numbered column by column, and the marks are indexed [x][y]. A filled cell gets an
// empty mark set.
MarkGrid CandidatesAsMarks(const SolverGrid& grid) {
  MarkGrid marks{};
  for (int t = 0; t < 81; ++t) {
    marks[static_cast<std::size_t>(CellColumn(t))][static_cast<std::size_t>(CellRow(t))] =
        grid.Candidates[static_cast<std::size_t>(t)];
  }
  return marks;
}

// At most 81 characters are read. A shorter line leaves the remaining cells at 0, and only
// characters IsGivenCharacter accepts are filled in.
DigitGrid GivensOfLine(std::string_view line) {
  DigitGrid given{};
  for (int t = 0; t < 81 && t < static_cast<int>(line.size()); ++t) {
    const char c = line[static_cast<std::size_t>(t)];
    if (IsGivenCharacter(c)) {
      given[static_cast<std::size_t>(CellColumn(t))][static_cast<std::size_t>(CellRow(t))] =
          CellDigit(c);
    }
  }
  return given;
}

// Unlike GivensOfLine, every character goes through CellDigit with no filter.
DigitGrid SolutionOfLine(std::string_view line) {
  DigitGrid solution{};
  for (int t = 0; t < 81 && t < static_cast<int>(line.size()); ++t) {
    solution[static_cast<std::size_t>(CellColumn(t))][static_cast<std::size_t>(CellRow(t))] =
        CellDigit(line[static_cast<std::size_t>(t)]);
  }
  return solution;
}

}  // namespace gridon
