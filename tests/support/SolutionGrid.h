// A valid solution grid for the tests, written row by row, with no symmetry a wrong shuffle or a
// swapped row and column could hide behind.
#pragma once

namespace gridon::testing {

// The digit of the grid at column x, row y.
inline int SolutionDigit(int x, int y) {
  static constexpr const char* kRows[9] = {"534678912", "672195348", "198342567",
                                           "859761423", "426853791", "713924856",
                                           "961537284", "287419635", "345286179"};
  return kRows[y][x] - '0';
}

}  // namespace gridon::testing
