// The generator's random draws: the set-up's and those of every added given, shared by the step
// search in the window and the headless enumeration, so that both take exactly the same draws.
#pragma once

#include <bitset>
#include <concepts>
#include <cstdint>

#include "core/RandomSource.h"

namespace gridon {

// What the draws below take from a source: the program's RandomSource, or a test's script.
template <typename Source>
concept GeneratorDrawSource = requires(Source& source, std::int32_t seed) {
  { source.Draw() } -> std::same_as<float>;
  source.Restart(seed);
};

// k * r formed exactly in double precision, then truncated toward zero.
inline int Scaled(int k, float r) { return static_cast<int>(k * static_cast<double>(r)); }

// Restarts the source on the puzzle's seed, -n formed in 64 bits so that no number overflows,
// and advances it until 80 of the 81 values 1..81 have come up.
template <GeneratorDrawSource Source>
void StartPuzzleDraws(Source& random, std::int32_t n) {
  random.Restart(static_cast<std::int32_t>(-static_cast<std::int64_t>(n)));
  std::bitset<81> seen;
  while (seen.count() < 80) seen.set(static_cast<std::size_t>(Scaled(81, random.Draw())));
}

// The first given, by cell number t = 9x + y, and its digit.
struct FirstGiven {
  int Cell = 0;
  int Digit = 0;
};

// Pairs of draws, cell then digit, until the cell is neither 0 nor 80. The board is empty, so
// no digit is used anywhere yet and only the cell can fail its test.
template <GeneratorDrawSource Source>
FirstGiven DrawFirstGiven(Source& random) {
  FirstGiven first;
  do {
    first.Cell = Scaled(81, random.Draw());
    first.Digit = Scaled(9, random.Draw()) + 1;
  } while (first.Cell == 0 || first.Cell == 80);
  return first;
}

// The cell of the given added at a full solution after the first: pairs of draws, column then
// row, until the cell holds another digit in the new solution than in the saved one
// (`differs(t)` for cell number t) and is neither (0, 0) nor (8, 8). Two different solutions
// differ in at least four cells, so such a cell always exists.
template <GeneratorDrawSource Source, typename Differs>
int DrawAddedGiven(Source& random, const Differs& differs) {
  for (;;) {
    const int a = Scaled(9, random.Draw());
    const int b = Scaled(9, random.Draw());
    const int t = 9 * a + b;
    if (t != 0 && t != 80 && differs(t)) return t;
  }
}

}  // namespace gridon
