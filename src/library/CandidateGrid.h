// The free digits of every cell as bit masks, and placing a digit together with the single
// digits it leaves: the search machinery shared by the solution counter and headless generation.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace gridon {

inline constexpr int kGridCells = 81;
// Bit d (1..9) of a cell's mask stands for digit d.
inline constexpr std::uint16_t kCandidateDigits = 0x3FE;
// Marks a cell whose digit is decided and taken out of every cell that shares a group with it.
inline constexpr std::uint16_t kPlacedCell = 0x8000;

// Cells by cell number t = 9x + y (column x, row y), the order of a puzzle line.
using CandidateGrid = std::array<std::uint16_t, kGridCells>;

inline CandidateGrid EmptyCandidateGrid() {
  CandidateGrid cells;
  cells.fill(kCandidateDigits);
  return cells;
}

// The lowest digit a cell's mask holds; for a placed cell, its digit.
inline int LowestDigit(std::uint16_t cell) {
  return std::countr_zero(static_cast<unsigned>(cell & kCandidateDigits));
}

// Places `digitBit` in cell t, takes it out of the cells that share a column, row or block with
// t, and places at once every cell that is left with a single digit, and so on. Returns false
// when some cell is left without a free digit: no solution holds the placement.
bool PlaceDigit(CandidateGrid& cells, int t, std::uint16_t digitBit);

}  // namespace gridon
