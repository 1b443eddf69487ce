// Independent checks of generated boards for the tests: grid validity and a small solution
// counter that stops at two.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/GameState.h"

namespace gridon::testing {

// Every row, column and block of a full grid holds 1..9 once.
inline bool IsFullValidGrid(const DigitGrid& grid) {
  for (int i = 0; i < 9; ++i) {
    unsigned column = 0;
    unsigned row = 0;
    unsigned block = 0;
    for (int j = 0; j < 9; ++j) {
      const int inColumn = grid[i][j];
      const int inRow = grid[j][i];
      const int inBlock = grid[3 * (i / 3) + j / 3][3 * (i % 3) + j % 3];
      for (int v : {inColumn, inRow, inBlock}) {
        if (v < 1 || v > 9) return false;
      }
      column |= 1u << inColumn;
      row |= 1u << inRow;
      block |= 1u << inBlock;
    }
    if (column != 0x3FEu || row != 0x3FEu || block != 0x3FEu) return false;
  }
  return true;
}

// The number of solutions of the givens (0 = empty), counting no further than `limit`. It always
// fills the empty cell with the fewest possible digits next, an order unlike the generator's.
inline int CountSolutions(const DigitGrid& givens, int limit = 2) {
  std::array<unsigned, 9> columns{};
  std::array<unsigned, 9> rows{};
  std::array<unsigned, 9> blocks{};
  DigitGrid grid = givens;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const int v = grid[x][y];
      if (v == 0) continue;
      const unsigned bit = 1u << v;
      const int b = 3 * (x / 3) + y / 3;
      // Givens that clash have no solution at all.
      if (((columns[x] | rows[y] | blocks[b]) & bit) != 0) return 0;
      columns[x] |= bit;
      rows[y] |= bit;
      blocks[b] |= bit;
    }
  }
  int found = 0;
  auto solve = [&](auto&& self) -> void {
    int bestX = -1;
    int bestY = -1;
    unsigned bestFree = 0;
    int bestCount = 10;
    for (int x = 0; x < 9; ++x) {
      for (int y = 0; y < 9; ++y) {
        if (grid[x][y] != 0) continue;
        const unsigned free = ~(columns[x] | rows[y] | blocks[3 * (x / 3) + y / 3]) & 0x3FEu;
        int count = 0;
        for (unsigned m = free; m != 0; m &= m - 1) ++count;
        if (count < bestCount) {
          bestCount = count;
          bestX = x;
          bestY = y;
          bestFree = free;
        }
      }
    }
    if (bestX < 0) {
      ++found;
      return;
    }
    const int b = 3 * (bestX / 3) + bestY / 3;
    for (int v = 1; v <= 9 && found < limit; ++v) {
      const unsigned bit = 1u << v;
      if ((bestFree & bit) == 0) continue;
      grid[bestX][bestY] = v;
      columns[bestX] |= bit;
      rows[bestY] |= bit;
      blocks[b] |= bit;
      self(self);
      columns[bestX] &= ~bit;
      rows[bestY] &= ~bit;
      blocks[b] &= ~bit;
      grid[bestX][bestY] = 0;
    }
  };
  solve(solve);
  return found;
}

inline int CountGivens(const DigitGrid& given) {
  int count = 0;
  for (const auto& column : given) {
    for (int v : column) count += v != 0 ? 1 : 0;
  }
  return count;
}

}  // namespace gridon::testing
