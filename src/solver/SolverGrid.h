// The solver's board: each cell's digit or its candidates, and the houses (rows, columns, boxes)
// every technique looks through.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "core/GameState.h"

namespace gridon {

// Cells are numbered as in a puzzle line, column by column: cell t is column t / 9, row t % 9.
constexpr int CellColumn(int t) { return t / 9; }
constexpr int CellRow(int t) { return t % 9; }
constexpr int CellAt(int x, int y) { return x * 9 + y; }
// Boxes are counted across, then down: box 0 is the top left, box 2 the top right.
constexpr int CellBox(int t) { return (CellRow(t) / 3) * 3 + CellColumn(t) / 3; }

// Houses 0..8 are the rows, 9..17 the columns and 18..26 the boxes.
inline constexpr int kHouseCount = 27;
constexpr int RowHouse(int y) { return y; }
constexpr int ColumnHouse(int x) { return 9 + x; }
constexpr int BoxHouse(int b) { return 18 + b; }
constexpr bool IsRowHouse(int h) { return h < 9; }
constexpr bool IsColumnHouse(int h) { return h >= 9 && h < 18; }
constexpr bool IsBoxHouse(int h) { return h >= 18; }

// The cell at place i (0..8) of house h: rows left to right, columns top to bottom, boxes
// across, then down. Read from a table: every technique walks houses.
constexpr int ComputeHouseCell(int h, int i) {
  if (IsRowHouse(h)) return CellAt(i, h);
  if (IsColumnHouse(h)) return CellAt(h - 9, i);
  const int b = h - 18;
  return CellAt((b % 3) * 3 + i % 3, (b / 3) * 3 + i / 3);
}
inline constexpr auto kHouseCells = [] {
  std::array<std::array<std::int8_t, 9>, kHouseCount> cells{};
  for (int h = 0; h < kHouseCount; ++h) {
    for (int i = 0; i < 9; ++i) {
      cells[static_cast<std::size_t>(h)][static_cast<std::size_t>(i)] =
          static_cast<std::int8_t>(ComputeHouseCell(h, i));
    }
  }
  return cells;
}();
constexpr int HouseCell(int h, int i) {
  return kHouseCells[static_cast<std::size_t>(h)][static_cast<std::size_t>(i)];
}

// The row, column and box houses of cell t, in that order.
constexpr std::array<int, 3> HousesOf(int t) {
  return {RowHouse(CellRow(t)), ColumnHouse(CellColumn(t)), BoxHouse(CellBox(t))};
}

// Whether two different cells share a house.
constexpr bool Sees(int a, int b) {
  return a != b &&
         (CellRow(a) == CellRow(b) || CellColumn(a) == CellColumn(b) || CellBox(a) == CellBox(b));
}

// The 20 cells that share a house with cell t.
inline constexpr auto kPeers = [] {
  std::array<std::array<std::int8_t, 20>, 81> peers{};
  for (int t = 0; t < 81; ++t) {
    int n = 0;
    for (int u = 0; u < 81; ++u) {
      if (Sees(t, u)) {
        peers[static_cast<std::size_t>(t)][static_cast<std::size_t>(n++)] =
            static_cast<std::int8_t>(u);
      }
    }
  }
  return peers;
}();
constexpr const std::array<std::int8_t, 20>& PeersOf(int t) {
  return kPeers[static_cast<std::size_t>(t)];
}

// Digit sets: bit d - 1 for digit d, as pencil marks are kept.
using DigitSet = std::uint16_t;
inline constexpr DigitSet kAllDigits = 0x1FF;
constexpr DigitSet DigitBit(int d) { return static_cast<DigitSet>(1u << (d - 1)); }
// The number of members of a set over nine bits (digits, or places in a house), from a table:
// the build targets processors without a population count instruction.
inline constexpr auto kNineBitCounts = [] {
  std::array<std::uint8_t, 512> counts{};
  for (std::size_t k = 0; k < counts.size(); ++k) {
    counts[k] = static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(k)));
  }
  return counts;
}();
constexpr int CountOfNine(unsigned bits) { return kNineBitCounts[bits & 0x1FF]; }
constexpr int DigitCount(DigitSet s) { return CountOfNine(s); }
// The lowest digit of a set that is not empty.
constexpr int LowestDigit(DigitSet s) { return std::countr_zero(static_cast<unsigned>(s)) + 1; }

// A digit in a cell: a placement, an elimination, a link of a chain.
struct Candidate {
  std::int8_t Cell = 0;
  std::int8_t Digit = 0;
  bool operator==(const Candidate&) const = default;
};

struct SolverGrid {
  // The digit of each cell, 0 while it is open.
  std::array<std::int8_t, 81> Digit{};
  // The candidates of each open cell; empty for a filled cell.
  std::array<DigitSet, 81> Candidates{};

  bool IsOpen(int t) const { return Digit[static_cast<std::size_t>(t)] == 0; }
  bool Has(int t, int d) const {
    return (Candidates[static_cast<std::size_t>(t)] & DigitBit(d)) != 0;
  }
  // Fills cell t with d and takes d out of every cell that shares a house with it.
  void Place(int t, int d);
  void Eliminate(int t, int d) {
    Candidates[static_cast<std::size_t>(t)] &= static_cast<DigitSet>(~DigitBit(d));
  }
  // The open cells of house h that may hold d, as a set of places 0..8 in the house.
  std::uint16_t PlacesOf(int h, int d) const;
  // The digits already filled in house h.
  DigitSet FilledDigits(int h) const;
  bool Solved() const;
};

// Every house's places of every digit, as PlacesOf gives them one at a time, made in one pass
// over the board: for a technique that asks for many of them.
struct HousePlaces {
  // [house][digit - 1]
  std::array<std::array<std::uint16_t, 9>, kHouseCount> Places{};
  std::uint16_t operator()(int h, int d) const {
    return Places[static_cast<std::size_t>(h)][static_cast<std::size_t>(d - 1)];
  }
};
HousePlaces AllPlaces(const SolverGrid& grid);

// The board with these digits filled (a digit grid indexed [x][y], 0 for an open cell) and
// every open cell holding all the candidates its houses allow.
SolverGrid GridFromDigits(const DigitGrid& digits);

// Every cell's candidates as the player's pencil marks hold them, indexed [x][y].
MarkGrid CandidatesAsMarks(const SolverGrid& grid);

// The digits of a puzzle line's givens as a digit grid; its solution as another.
DigitGrid GivensOfLine(std::string_view line);
DigitGrid SolutionOfLine(std::string_view line);

}  // namespace gridon
