// Choosing k of up to nine things: the subsets and fish try every such choice.
#pragma once

#include <cstdint>

namespace gridon {

// Calls `visit` with every set of `size` (1..4) members of `members` (a bit set over 0..8),
// as a bit set, until it returns true; returns whether one did.
template <typename Visit>
bool ForEachCombination(std::uint16_t members, int size, Visit visit) {
  int items[9];
  int count = 0;
  for (int i = 0; i < 9; ++i) {
    if ((members >> i) & 1u) items[count++] = i;
  }
  if (count < size) return false;
  int pick[4] = {0, 1, 2, 3};
  while (true) {
    std::uint16_t chosen = 0;
    for (int k = 0; k < size; ++k) chosen |= static_cast<std::uint16_t>(1u << items[pick[k]]);
    if (visit(chosen)) return true;
    int k = size - 1;
    while (k >= 0 && pick[k] == count - size + k) --k;
    if (k < 0) return false;
    ++pick[k];
    for (int j = k + 1; j < size; ++j) pick[j] = pick[j - 1] + 1;
  }
}

}  // namespace gridon
