// The scrambling transform of "Puzzles.dat".
#include "library/Scrambling.h"

#include <algorithm>

#include "library/PuzzleLine.h"

namespace gridon {

void RestartScrambling(RandomSource& random) { static_cast<void>(random.Restart(kScramblingSeed)); }

// A draw r is b * 2^-24 for its 24 bits b, exactly, so trunc(2 * r) is b >> 23 and
// trunc(32 * r) is b >> 19: the same masks without a conversion to and from floating point,
// which start-up takes 1.6 million times.
std::uint8_t NextScramblingMask(RandomSource& random) {
  // Two statements, so the first draw is surely taken before the second.
  const std::uint32_t high = 128 * (random.DrawBits() >> 23);
  const std::uint32_t low = random.DrawBits() >> 19;
  return static_cast<std::uint8_t>(high ^ low);
}

void ScrambleLine(RandomSource& random, std::string& line) {
  const std::size_t length = std::min(line.size(), static_cast<std::size_t>(kPuzzleLineLength));
  // Draw from a local copy: writes through the line's char pointer may alias anything, and
  // would otherwise make the compiler store and reload the source's state for every byte.
  // The same holds for the line's own data pointer, hence a local copy of that too.
  RandomSource local = random;
  char* const bytes = line.data();
  for (std::size_t k = 0; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(bytes[k]);
    bytes[k] = static_cast<char>(byte ^ NextScramblingMask(local));
  }
  random = local;
}

void SkipScrambledLines(RandomSource& random, int lines) {
  for (int line = 0; line < lines; ++line) {
    for (int k = 0; k < kPuzzleLineLength; ++k) static_cast<void>(NextScramblingMask(random));
  }
}

}  // namespace gridon
