// The free places of every digit as bit masks over the cells, and placing a digit together with
// the single digits it leaves: the search machinery shared by the solution counter and headless
// generation.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace gridon {

inline constexpr int kGridCells = 81;

// A set of cells, cell number t (the order of a puzzle line) at bit t: cells 0..63 in Low,
// 64..80 in High.
struct CellSet {
  std::uint64_t Low = 0;
  std::uint64_t High = 0;

  static constexpr CellSet Of(int t) {
    return t < 64 ? CellSet{std::uint64_t{1} << t, 0} : CellSet{0, std::uint64_t{1} << (t - 64)};
  }
  constexpr bool Has(int t) const { return ((t < 64 ? Low >> t : High >> (t - 64)) & 1u) != 0; }
  constexpr bool Empty() const { return (Low | High) == 0; }
  // The lowest cell of a set that is not empty.
  int First() const { return Low != 0 ? std::countr_zero(Low) : 64 + std::countr_zero(High); }
  constexpr CellSet WithoutFirst() const {
    return Low != 0 ? CellSet{Low & (Low - 1), High} : CellSet{0, High & (High - 1)};
  }
  constexpr bool operator==(const CellSet&) const = default;
  constexpr CellSet operator&(CellSet o) const { return {Low & o.Low, High & o.High}; }
  constexpr CellSet operator|(CellSet o) const { return {Low | o.Low, High | o.High}; }
  // The cells not in the set: High keeps only its 17 cells.
  constexpr CellSet operator~() const { return {~Low, ~High & ((std::uint64_t{1} << 17) - 1)}; }
  constexpr CellSet& operator&=(CellSet o) { return *this = *this & o; }
  constexpr CellSet& operator|=(CellSet o) { return *this = *this | o; }
};

inline constexpr CellSet kAllCells = ~CellSet{};

// The state of a search: where each digit may still go, and which cells are decided.
struct CandidateGrid {
  // Index d - 1 for digit d: the cells that may hold d, or hold it.
  std::array<CellSet, 9> Places;
  // Cells whose digit is decided and taken out of every cell that shares a group with them.
  CellSet Placed;
};

inline CandidateGrid EmptyCandidateGrid() {
  CandidateGrid grid;
  grid.Places.fill(kAllCells);
  return grid;
}

// Whether cell t may hold digit d; for a placed cell, whether d is its digit.
inline bool MayHold(const CandidateGrid& grid, int t, int d) {
  return grid.Places[static_cast<std::size_t>(d - 1)].Has(t);
}

// The digits cell t may hold (bit d for digit d); for a placed cell, its digit.
inline unsigned FreeDigits(const CandidateGrid& grid, int t) {
  unsigned digits = 0;
  for (int d = 1; d <= 9; ++d) digits |= MayHold(grid, t, d) ? 1u << d : 0u;
  return digits;
}

// The digit of the placed cell t.
inline int PlacedDigit(const CandidateGrid& grid, int t) {
  return std::countr_zero(FreeDigits(grid, t));
}

// Places digit d in the free cell t and takes it out of the cells that share a column, row or
// block with t, without following what that leaves.
void SetDigit(CandidateGrid& grid, int t, int d);

// Places the givens of an empty grid all at once (index d - 1: the cells given digit d), without
// following what they leave. False when two givens of one digit share a group.
bool SetGivens(CandidateGrid& grid, const std::array<CellSet, 9>& givens);

// Places every open cell left with a single digit, and so on until none is. Returns false when
// some cell is left without a free digit: no solution holds the grid.
bool PlaceSingles(CandidateGrid& grid);

// Sets digit d in the free cell t and places the single digits that follow.
inline bool PlaceDigit(CandidateGrid& grid, int t, int d) {
  SetDigit(grid, t, d);
  return PlaceSingles(grid);
}

}  // namespace gridon
